#pragma once
// The accounts a run's prenotes test, told by a digest of their bank
// details so that no one who keeps them holds the number itself: a book
// keeps those it has prenoted, and a later run leaves them out.
//
//   entry ─▶ AccountDigest ─▶ PrenotedAccount ─▶ the front end keeps it
//   kept (key, digest) pairs ─▶ the run's PrenotedBefore ─▶ rows left out

#include <set>
#include <string>
#include <utility>

#include "bankfile/AchFile.h"

// The SHA-256, in hex, of the entry's routing number, its account as the
// bank file writes it (blanks and hyphens dropped) and its type: another
// account or type is another digest.
std::string AccountDigest(const AchEntry& entry);

// One employee's account a prenote went to.
struct PrenotedAccount {
    std::string Key;     // the employee's key, as the entry names them
    std::string Digest;  // AccountDigest of the entry
    std::string Masked;  // the account as a message shows it: ****6789
};

// The (key, digest) pairs of employees' accounts prenoted before.
using AccountsPrenoted = std::set<std::pair<std::string, std::string>>;
