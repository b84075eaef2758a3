#pragma once
// The accounts the book has prenoted: each employee's bank details kept as
// their digest (payrun/PrenotedAccounts.h), never the number, so that a
// week's prenotes test only the accounts first seen since the last ones. An
// employee whose account changes has a digest the book has not seen.
//
//   the book ─▶ ReadPrenotes ─▶ the run's PrenotedBefore
//   the run's Prenoted, once its file is committed ─▶ RecordPrenotes ─▶ the book

#include <vector>

#include "book/Book.h"
#include "payrun/PrenotedAccounts.h"

// Every (key, digest) pair the book has prenoted; none in a book an older
// program made that no writer has opened since.
BookError ReadPrenotes(const Book& book, AccountsPrenoted& prenoted);

// Keeps `accounts` as prenoted, in one change, each logged with its
// account masked. An account kept already stays as it was.
BookError RecordPrenotes(Book& book, const std::vector<PrenotedAccount>& accounts);
