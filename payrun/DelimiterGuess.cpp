#include "payrun/DelimiterGuess.h"

namespace {
constexpr char Candidates[] = {',', ';', '\t'};  // in the order a tie goes
}  // namespace

char LikelyDelimiter(std::string_view start) {
    int counts[sizeof Candidates] = {};
    bool quoted = false;
    for (const char c : start) {
        // A doubled quote inside quotes toggles twice: it stays quoted.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        for (std::size_t i = 0; i < sizeof Candidates; ++i)
            if (c == Candidates[i]) ++counts[i];
    }
    std::size_t likely = 0;
    for (std::size_t i = 1; i < sizeof Candidates; ++i)
        if (counts[i] > counts[likely]) likely = i;
    return Candidates[likely];
}
