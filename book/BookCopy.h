#pragma once
// A consistent copy of an open book, by SQLite's backup API: into a fresh
// file of mode 0600 beside the target, synced, then renamed over it, as
// the safe writer does; a failure leaves no file behind and the target as
// it was. The book itself is never the target.

#include <string>

#include "book/Book.h"

BookError SaveBookCopy(const Book& book, const std::string& target);
