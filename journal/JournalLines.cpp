#include "journal/JournalLines.h"

namespace {
constexpr std::array<const char*, JournalLineCount> Names{"Wages",
                                                          "FicaTax",
                                                          "IncomeTax",
                                                          "StateTax",
                                                          "LocalTax",
                                                          "NonTaxableDeductions",
                                                          "TaxableDeductions",
                                                          "NetPay",
                                                          "Rounding"};
}  // namespace

const char* JournalLineName(JournalLine line) { return Names[static_cast<std::size_t>(line)]; }

std::optional<JournalLine> JournalLineNamed(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (name == Names[i]) return static_cast<JournalLine>(i);
    return std::nullopt;
}

std::string JournalLineNames() {
    std::string names;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (i > 0) names += i + 1 == Names.size() ? " and " : ", ";
        names += Names[i];
    }
    return names;
}
