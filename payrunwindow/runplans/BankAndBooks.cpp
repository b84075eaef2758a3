#include "payrunwindow/runplans/BankAndBooks.h"

#include <algorithm>
#include <variant>

#include "bankfile/AchConfig.h"
#include "journal/AccountsFile.h"
#include "journal/CsvText.h"
#include "text/Blanks.h"

namespace {
struct FieldNames {
    const char* Key;
    const char* Label;
};
constexpr FieldNames Names[BankFieldCount] = {
    {"immediate_destination", "Immediate destination"},
    {"immediate_destination_name", "Immediate destination name"},
    {"immediate_origin", "Immediate origin"},
    {"immediate_origin_name", "Immediate origin name"},
    {"company_name", "Company name"},
    {"company_id", "Company ID"},
    {"odfi", "Originating bank (ODFI)"},
    {"entry_description", "Entry description"},
    {"line_ends", "Line ends"},
};

std::size_t IndexOf(BankField field) { return static_cast<std::size_t>(field); }

bool Needed(BankField field) {
    return field != BankField::EntryDescription && field != BankField::LineEnds;
}

std::optional<BankField> FieldOfKey(const std::string& key) {
    for (std::size_t i = 0; i < BankFieldCount; ++i)
        if (key == Names[i].Key) return static_cast<BankField>(i);
    return std::nullopt;
}
}  // namespace

// The two fields with a default say nothing of whether the settings are given.
bool BankAndBooks::HasBank() const {
    return std::any_of(Bank.begin(), Bank.begin() + IndexOf(BankField::EntryDescription),
                       [](const std::string& text) { return !text.empty(); });
}

bool BankAndBooks::HasAccounts() const {
    return std::any_of(Accounts.begin(), Accounts.end(),
                       [](const std::string& text) { return !text.empty(); });
}

const char* BankFieldKey(BankField field) { return Names[IndexOf(field)].Key; }
const char* BankFieldLabel(BankField field) { return Names[IndexOf(field)].Label; }

std::string BankConfigText(const BankAndBooks& settings) {
    std::string text;
    for (std::size_t i = 0; i < BankFieldCount; ++i)
        if (!settings.Bank[i].empty())
            text += std::string(Names[i].Key) + " = " + settings.Bank[i] + '\n';
    return text;
}

std::optional<std::string> BankFieldProblem(BankField field, const std::string& value) {
    const std::string label = BankFieldLabel(field);
    if (value.find('\n') != std::string::npos) return label + " is one line";
    if (value.empty())
        return Needed(field) ? std::optional<std::string>(label + " is needed") : std::nullopt;
    const auto read = ReadAchConfig(std::string(BankFieldKey(field)) + " = " + value + '\n');
    const auto* fault = std::get_if<AchConfigFault>(&read);
    // Alone, the line lacks the other keys: only a fault of its own counts.
    if (!fault || fault->Line == 0) return std::nullopt;
    return label + " " + fault->What;
}

std::optional<std::string> BankSettingsProblem(const BankAndBooks& settings) {
    for (std::size_t i = 0; i < BankFieldCount; ++i)
        if (auto problem = BankFieldProblem(static_cast<BankField>(i), settings.Bank[i]))
            return problem;
    const auto read = ReadAchConfig(BankConfigText(settings));
    if (const auto* fault = std::get_if<AchConfigFault>(&read)) {
        const std::optional<BankField> field = FieldOfKey(fault->Key);
        return (field ? BankFieldLabel(*field) : fault->Key) + (" " + fault->What);
    }
    return std::nullopt;
}

std::string AccountsText(const JournalAccounts& accounts) {
    std::string text = "Line,Account\n";
    for (std::size_t i = 0; i < JournalLineCount; ++i) {
        if (accounts[i].empty()) continue;
        text += JournalLineName(static_cast<JournalLine>(i));
        text += ',';
        AppendCsvText(text, accounts[i]);
        text += '\n';
    }
    return text;
}

std::optional<std::string> ReadSettingsAccounts(const BankAndBooks& settings,
                                                JournalAccounts& accounts) {
    AccountsRead read = ReadAccounts(AccountsText(settings.Accounts));
    if (read.Kind == AccountsRead::Read) {
        accounts = std::move(read.Accounts);
        return std::nullopt;
    }
    if (!read.Name.empty()) return "the journal's line " + read.Name + " has no account";
    return std::string("the journal's accounts cannot be read");
}

// Read line by line as the config reader reads it, so that each value is
// the one the reader took.
std::array<std::string, BankFieldCount> BankFieldsOfConfig(std::string_view config) {
    std::array<std::string, BankFieldCount> fields;
    for (std::size_t start = 0; start < config.size();) {
        const std::size_t end = std::min(config.find('\n', start), config.size());
        std::string_view content = TrimmedCell(config.substr(start, end - start));
        start = end + 1;
        if (!content.empty() && content.back() == '\r')
            content = TrimmedCell(content.substr(0, content.size() - 1));
        const std::size_t equals = content.find('=');
        if (content.empty() || content.front() == '#' || equals == std::string_view::npos) continue;
        const std::string key(TrimmedCell(content.substr(0, equals)));
        if (const std::optional<BankField> field = FieldOfKey(key))
            fields[IndexOf(*field)] = std::string(TrimmedCell(content.substr(equals + 1)));
    }
    return fields;
}

JournalAccounts AccountsOfText(std::string_view text) {
    AccountsRead read = ReadAccounts(text);
    return read.Kind == AccountsRead::Read ? std::move(read.Accounts) : JournalAccounts{};
}
