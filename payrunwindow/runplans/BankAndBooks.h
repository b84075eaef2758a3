#pragma once
// The company's bank settings and the journal's accounts as the clerk types
// them in Run › Bank and Books Settings, kept with a roster's choices, and
// turned into the config text and the accounts file that the run's own
// readers check, so that the window refuses what batch refuses:
//
//   fields ─▶ BankConfigText ─▶ the run's bank file (ReadAchConfig)
//   accounts ─▶ AccountsText ─▶ ReadAccounts ─▶ the run's journal
//
// A payroll book keeps them as that config text and accounts file; read
// back into fields (BankFieldsOfConfig, AccountsOfText), they make the
// same text for the readers again.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "journal/JournalLines.h"
#include "journal/JournalWriters.h"

// The config's keys, in the order the dialog shows them.
enum class BankField {
    ImmediateDestination,
    ImmediateDestinationName,
    ImmediateOrigin,
    ImmediateOriginName,
    CompanyName,
    CompanyId,
    Odfi,
    EntryDescription,
    LineEnds,
};
constexpr std::size_t BankFieldCount = 9;

struct BankAndBooks {
    // Each field's text by BankField; empty: not given.
    std::array<std::string, BankFieldCount> Bank;
    JournalAccounts Accounts;  // each line's account by JournalLine; empty: not given
    JournalFormat Format = JournalFormat::Csv;

    // Whether the clerk has given the bank settings, or any account.
    bool HasBank() const;
    bool HasAccounts() const;
};

// The config's key of `field`: "immediate_destination".
const char* BankFieldKey(BankField field);
// The window's name for `field`: "Immediate destination".
const char* BankFieldLabel(BankField field);

// The config the run reads, a "key = value" line for each field given.
std::string BankConfigText(const BankAndBooks& settings);

// Why `value` cannot stand in `field`, in the config reader's words after
// the field's label; none when it can. An empty value is refused only
// where the config needs the key.
std::optional<std::string> BankFieldProblem(BankField field, const std::string& value);

// Why the bank settings cannot make a config, naming the first field the
// reader refuses by its label; none when they can.
std::optional<std::string> BankSettingsProblem(const BankAndBooks& settings);

// The accounts file the run reads, Line,Account then each line's account.
std::string AccountsText(const JournalAccounts& accounts);

// Each field's value in `config`, a config ReadAchConfig reads; empty for
// a key it does not give. Blanks, comments and unknown keys are passed over.
std::array<std::string, BankFieldCount> BankFieldsOfConfig(std::string_view config);

// Each line's account in `text`, an accounts file ReadAccounts reads; all
// empty when it cannot.
JournalAccounts AccountsOfText(std::string_view text);

// The accounts as the run's reader reads AccountsText, or why they cannot
// be: the first line without an account, by its name.
std::optional<std::string> ReadSettingsAccounts(const BankAndBooks& settings,
                                                JournalAccounts& accounts);
