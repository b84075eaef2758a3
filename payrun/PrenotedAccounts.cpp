#include "payrun/PrenotedAccounts.h"

#include "fileio/ContentDigest.h"

std::string AccountDigest(const AchEntry& entry) {
    static constexpr char Digits[] = "0123456789abcdef";
    ContentDigest digest;
    // Neither a routing number nor an account holds a line end, so the
    // three never run into each other.
    digest.Add("quorvel prenote\n" + entry.Routing + '\n' + entry.Account + '\n' +
               (entry.Type == AccountType::Savings ? "savings" : "checking"));
    std::string hex;
    for (const unsigned char byte : digest.Finish()) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}
