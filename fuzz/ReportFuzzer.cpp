// The report composed from any values and any comment bytes: the comment is
// kept up to its first zero byte and its 179th character, its at most three
// lines hold all of it in order, each but the last at most 60 characters
// and none starting inside a character, and every other text has a bounded
// length.
//
// Input: one byte giving how many slots follow (each 8 bytes of a double),
// then the comment.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ValueTable.h"
#include "report/CommentBuffer.h"
#include "report/Report.h"
#include "surface/RecordingSurface.h"
#include "text/Utf8.h"

namespace {

// The longest caption (36), two values of at most 10 characters, " / ".
constexpr size_t LongestLine = 64;
constexpr int LineWidth = 60;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "report: %s: \"%.*s\"\n", what, static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

// Characters as the comment counts them: a well-formed sequence, or else a
// single byte.
std::vector<size_t> CharacterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size();) {
        starts.push_back(at);
        const size_t length = Utf8SequenceLength(text, at);
        at += length == 0 ? 1 : length;
    }
    return starts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t slots = std::min<size_t>(data[0] % (ValueCount + 1), (size - 1) / sizeof(double));
    TValueTable values{};
    std::memcpy(values.data(), data + 1, slots * sizeof(double));
    const size_t skipped = 1 + slots * sizeof(double);
    const std::string_view given(reinterpret_cast<const char*>(data) + skipped, size - skipped);

    TTransferBuffer buffer{};
    StoreComment(buffer, given);
    const std::string_view comment(buffer.Edit);
    const std::string_view beforeZero = given.substr(0, given.find('\0'));
    const std::vector<size_t> starts = CharacterStarts(beforeZero);
    const size_t kept = std::min<size_t>(starts.size(), CommentMaxCharacters);
    const size_t keptBytes = kept < starts.size() ? starts[kept] : beforeZero.size();
    if (comment != beforeZero.substr(0, keptBytes)) Fail("comment kept", comment);

    TRecordingDC dc;
    ReportPrint(dc, TDate{5, 9, 1995}, values, buffer);
    std::vector<std::string> texts;
    for (const TSurfaceCall& call : dc.Calls())
        if (call.Kind == TSurfaceCall::TextOut) texts.push_back(call.Text);
    size_t first = 0;
    while (first < texts.size() && texts[first] != "Comment:") ++first;
    if (first == texts.size()) Fail("no comment caption", "");
    for (size_t i = 0; i < first; ++i)
        if (texts[i].size() > LongestLine) Fail("line too long", texts[i]);

    const std::vector<size_t> commentStarts = CharacterStarts(comment);
    std::string joined;
    if (texts.size() - first - 1 > 3) Fail("more than three comment lines", comment);
    for (size_t i = first + 1; i < texts.size(); ++i) {
        const std::string& line = texts[i];
        if (i + 1 < texts.size() && CharacterStarts(line).size() > LineWidth)
            Fail("comment line too long", line);
        if (!line.empty() &&
            !std::binary_search(commentStarts.begin(), commentStarts.end(), joined.size())) {
            Fail("comment line starts inside a character", line);
        }
        joined += line;
    }
    if (joined != comment) Fail("comment lines", joined);
    return 0;
}
