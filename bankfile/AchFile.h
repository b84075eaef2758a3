#pragma once
// The direct-deposit file a bank takes: fixed-width records of 94
// characters, one batch of credits (or of zero-dollar prenotes, which test
// the accounts first) paid on one effective date.
//
//   1  file header       the banks and the file's creation
//   5  batch header      the company, PPD entries, the effective date
//   6  entry detail      one for each employee, in the order added
//   8  batch control     counts, the entry hash and the total credit
//   9  file control      the same for the file, and its blocks of ten
//   9999...              records of nines filling the last block
//
//   AchConfig + AchHeader ─▶ AchFile::Add(entry) ... ─▶ Text()

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bankfile/AchConfig.h"
#include "bankfile/BankDate.h"
#include "bankfile/BankDetails.h"

// The most an entry's 10-digit amount field holds: 99,999,999.99.
constexpr std::int64_t MostAchCents = 9999999999;
// The widths of the fields an employee's cells fill.
constexpr std::size_t AchIdWidth = 15;
constexpr std::size_t AchNameWidth = 22;

// Whether `c` tells files of one day apart: an upper-case letter or a digit.
bool IsFileIdModifier(char c);

struct AchHeader {
    BankTime Created;
    char Modifier = 'A';
    BankDate Effective;
    bool Prenote = false;  // zero-dollar prenotes (23, 33) instead of credits (22, 32)
};

// One employee's credit, every field already checked: a routing number of 9
// digits, an account of 1 to 17 characters, cents from 0 to MostAchCents,
// an id of at most AchIdWidth characters and a name as AchText makes it.
struct AchEntry {
    std::string Routing;
    std::string Account;
    AccountType Type = AccountType::Checking;
    std::int64_t Cents = 0;
    std::string Id;
    std::string Name;
};

class AchFile {
  public:
    AchFile(const AchConfig& config, const AchHeader& header);

    // Adds the entry after those before; a prenote's amount is written 0.
    // False when the file cannot hold it: a millionth entry, or a total
    // credit past 12 digits.
    bool Add(const AchEntry& entry);

    std::size_t Entries() const { return entries_; }
    std::int64_t TotalCredit() const { return totalCredit_; }

    // The whole file: the records so far, both controls and the padding.
    std::string Text() const;

  private:
    void EndRecord(std::string& text) const;

    const AchConfig& config_;
    AchHeader header_;
    std::string records_;  // the header records and the entries
    std::size_t entries_ = 0;
    std::uint64_t entryHash_ = 0;
    std::int64_t totalCredit_ = 0;
};
