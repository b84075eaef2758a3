#pragma once
// The accounts file of --accounts, read before the run so that a bad one
// stops it before any output is begun:
//
//   ACCOUNTS ─▶ its bytes ─▶ ReadAccounts (journal/) ─▶ accounts, or a message

#include <string>

#include "journal/AccountsFile.h"

// Reads the accounts file at `path` into `accounts`. Returns the exit
// status: 0 when read; 1, said, when it cannot be read; 2, said as
// ACCOUNTS:LINE: WHAT, when it is no accounts file.
int ReadAccountsFile(const std::string& path, JournalAccounts& accounts);
// The same, keeping the file's `text` as read, for a book to keep it.
int ReadAccountsFileText(const std::string& path, std::string& text, JournalAccounts& accounts);

// Why `read` is no accounts file, after "quorvel-cli: ": the file named
// by `path`, then the line, if any, and the problem.
std::string AccountsProblemText(const std::string& path, const AccountsRead& read);
