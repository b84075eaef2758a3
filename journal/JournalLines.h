#pragma once
// The lines of a pay run's journal entry, each posted to the account the
// accounts file names for it:
//
//   accounts file ─▶ ReadAccounts ─▶ JournalAccounts ─┐
//   the run's sums in cents ─▶ JournalEntryOf ─▶ splits ─▶ JournalText

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class JournalLine {
    Wages,  // debit: gross pay
    FicaTax,
    IncomeTax,
    StateTax,
    LocalTax,
    NonTaxableDeductions,
    TaxableDeductions,
    NetPay,
    Rounding,  // the cents the stubs' cuts leave between gross pay and its parts
};

constexpr std::size_t JournalLineCount = 9;

// The account of each line, by the line's number.
using JournalAccounts = std::array<std::string, JournalLineCount>;

// The line's name as the accounts file writes it: "Wages", "FicaTax".
const char* JournalLineName(JournalLine line);
// The line the accounts file names `name`, every byte of it.
std::optional<JournalLine> JournalLineNamed(std::string_view name);
// "Wages, FicaTax, ... and Rounding", for a message.
std::string JournalLineNames();
