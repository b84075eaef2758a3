#pragma once
// A journal entry written out, dated the run's pay date (YYYY-MM-DD), each
// split's account taken from the accounts file, amounts as 1234.56.
//
// csv: Date,Account,Debit,Credit,Memo, one line a split, the amount on its
// side and the other side empty.
//
// gnucash: the layout of GnuCash 4.13's CSV transaction import preset
// "GnuCash Export Format" (gnc-imp-settings-csv-tx.cpp, which reads its
// columns by position): multi-split, one header line, then one line per
// split of the one transaction, in these 16 columns:
//
//   Date, Transaction ID, Number, Description, Notes, Commodity/Currency,
//   Void Reason, Action, Memo, Full Account Name, Account Name (not read),
//   Amount With Sym (not read), Amount Num., Reconcile, Reconcile Date,
//   Rate/Price
//
// The date, transaction id and description stand on every split; Amount
// Num. is the split's amount, a debit positive and a credit negative;
// Reconcile is n, Rate/Price 1; Number, Notes, Commodity/Currency (the
// account's own), Void Reason, Action and Reconcile Date stay empty.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/JournalEntry.h"
#include "journal/JournalLines.h"

enum class JournalFormat { Csv, GnuCash };

// The name a format is given and kept by, "csv" or "gnucash", and back.
const char* JournalFormatName(JournalFormat format);
std::optional<JournalFormat> JournalFormatNamed(std::string_view name);

std::string JournalText(const std::vector<JournalSplit>& entry, const JournalAccounts& accounts,
                        std::string_view payDate, JournalFormat format);
