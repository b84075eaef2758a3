#include "bankfile/AchConfig.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>

#include "bankfile/AchName.h"
#include "bankfile/BankDetails.h"
#include "text/Blanks.h"
#include "text/CharacterClasses.h"

namespace {
using Fault = std::optional<std::string>;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// A routing number, written after a blank as the file's header holds it.
Fault RoutingField(std::string_view value, std::string& field) {
    if (Fault fault = RoutingProblem(value)) return fault;
    field = " " + std::string(value);
    return std::nullopt;
}

// A routing number as the destination's, or ten digits of an origin's
// company number.
Fault OriginField(std::string_view value, std::string& field) {
    if (value.size() == 10 && AllDigits(value)) {
        field = std::string(value);
        return std::nullopt;
    }
    if (value.size() != 9) return std::string("is 9 digits (a routing number) or 10 digits");
    return RoutingField(value, field);
}

Fault NameField(std::string_view value, std::size_t width, std::string& field) {
    const std::optional<std::string> ascii = AchText(value, value.size());
    if (!ascii) return std::string("holds no ASCII letter");
    if (ascii->size() > width)
        return "has " + std::to_string(ascii->size()) + " characters; the file holds " +
               std::to_string(width);
    field = *ascii;
    return std::nullopt;
}

Fault CompanyIdField(std::string_view value, std::string& field) {
    if (value.size() != 10 || !std::all_of(value.begin(), value.end(), [](char c) {
            return IsDigit(c) || (c >= 'A' && c <= 'Z');
        }))
        return std::string("is 10 digits or upper-case letters (often 1 and the employer's EIN)");
    field = std::string(value);
    return std::nullopt;
}

Fault OdfiField(std::string_view value, std::string& field) {
    if (value.size() != 8 || !AllDigits(value))
        return std::string("is the first 8 digits of the originating bank's routing number");
    field = std::string(value);
    return std::nullopt;
}

Fault LineEndsField(std::string_view value, bool& crlf) {
    if (value != "lf" && value != "crlf") return std::string("is lf or crlf");
    crlf = value == "crlf";
    return std::nullopt;
}

struct Key {
    std::string_view Name;
    bool Needed;
};
constexpr Key Keys[] = {
    {"immediate_destination", true},
    {"immediate_destination_name", true},
    {"immediate_origin", true},
    {"immediate_origin_name", true},
    {"company_name", true},
    {"company_id", true},
    {"odfi", true},
    {"entry_description", false},
    {"line_ends", false},
};

Fault SetKey(AchConfig& config, std::string_view key, std::string_view value) {
    if (key == "immediate_destination") return RoutingField(value, config.ImmediateDestination);
    if (key == "immediate_destination_name")
        return NameField(value, 23, config.ImmediateDestinationName);
    if (key == "immediate_origin") return OriginField(value, config.ImmediateOrigin);
    if (key == "immediate_origin_name") return NameField(value, 23, config.ImmediateOriginName);
    if (key == "company_name") return NameField(value, 16, config.CompanyName);
    if (key == "company_id") return CompanyIdField(value, config.CompanyId);
    if (key == "odfi") return OdfiField(value, config.Odfi);
    if (key == "entry_description") return NameField(value, 10, config.EntryDescription);
    return LineEndsField(value, config.CrLf);
}

bool IsKnown(std::string_view key) {
    return std::any_of(std::begin(Keys), std::end(Keys),
                       [key](const Key& known) { return known.Name == key; });
}
}  // namespace

std::variant<AchConfig, AchConfigFault> ReadAchConfig(std::string_view text) {
    AchConfig config;
    std::set<std::string, std::less<>> given;
    long line = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view content = TrimmedCell(text.substr(start, end - start));
        start = end + 1;
        ++line;
        if (!content.empty() && content.back() == '\r')
            content = TrimmedCell(content.substr(0, content.size() - 1));
        if (content.empty() || content.front() == '#') continue;
        const std::size_t equals = content.find('=');
        const std::string_view key = TrimmedCell(content.substr(0, equals));
        if (equals == std::string_view::npos)
            return AchConfigFault{line, std::string(key), "is no \"key = value\" line"};
        if (!IsKnown(key))
            return AchConfigFault{line, std::string(key), "is no key of the bank file"};
        if (!given.emplace(key).second)
            return AchConfigFault{line, std::string(key), "is given twice"};
        const std::string_view value = TrimmedCell(content.substr(equals + 1));
        if (value.empty()) return AchConfigFault{line, std::string(key), "has no value"};
        if (Fault fault = SetKey(config, key, value))
            return AchConfigFault{line, std::string(key), std::move(*fault)};
    }
    for (const Key& key : Keys)
        if (key.Needed && given.count(key.Name) == 0)
            return AchConfigFault{0, std::string(key.Name), "is missing"};
    return config;
}
