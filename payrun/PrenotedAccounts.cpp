#include "payrun/PrenotedAccounts.h"

#include "fileio/ContentDigest.h"

std::string AccountDigest(const AchEntry& entry) {
    ContentDigest digest;
    // Neither a routing number nor an account holds a line end, so the
    // three never run into each other.
    digest.Add("quorvel prenote\n" + entry.Routing + '\n' + entry.Account + '\n' +
               (entry.Type == AccountType::Savings ? "savings" : "checking"));
    return DigestHex(digest.Finish());
}
