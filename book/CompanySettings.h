#pragma once
// The company's own settings of its bank file and its journal, kept in the
// book so that every week is paid with them: the bank file's config and the
// accounts file, each as the text its reader reads (and checked by that
// reader before it is kept), and the journal's format.
//
//   config / accounts text ─▶ KeepCompanySettings (checked) ─▶ the book
//   the book ─▶ ReadCompanySettings ─▶ the run's bank file and journal

#include <optional>
#include <string>

#include "book/Book.h"
#include "journal/JournalWriters.h"

struct CompanySettings {
    std::optional<std::string> BankConfig;  // as bankfile/AchConfig.h reads it
    std::optional<std::string> Accounts;    // as journal/AccountsFile.h reads it
    std::optional<JournalFormat> Format;
};

// What the book keeps; none of them in a book that keeps none, or that an
// older program made and no writer has opened since.
BookError ReadCompanySettings(const Book& book, CompanySettings& settings);

// Keeps each setting `changes` gives, the others as they were, in one
// change logged with the old and the new. A config or accounts their
// reader refuses is Refused, saying why, and nothing is kept.
BookError KeepCompanySettings(Book& book, const CompanySettings& changes);
