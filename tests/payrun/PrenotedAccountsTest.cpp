#include <gtest/gtest.h>

#include "payrun/PrenotedAccounts.h"

namespace {
AchEntry Ada() {
    AchEntry entry;
    entry.Routing = "021000021";
    entry.Account = "123456789";
    entry.Type = AccountType::Checking;
    entry.Cents = 123456;
    entry.Id = "E1";
    entry.Name = "ADA";
    return entry;
}

// The digest is the account's: the routing number, the account and its
// type each tell it apart, while the pay and the names on it do not.
TEST(AccountDigestTest, IsTheAccountsAlone) {
    const std::string ada = AccountDigest(Ada());
    EXPECT_EQ(ada.size(), 64U);
    EXPECT_EQ(ada.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(ada.find("123456789"), std::string::npos);

    AchEntry paid = Ada();
    paid.Cents = 1;
    paid.Id = "E2";
    paid.Name = "BO";
    EXPECT_EQ(AccountDigest(paid), ada);

    AchEntry otherBank = Ada();
    otherBank.Routing = "011000015";
    AchEntry otherAccount = Ada();
    otherAccount.Account = "123456780";
    AchEntry savings = Ada();
    savings.Type = AccountType::Savings;
    // The fields run into no other: the routing number's last digit moved
    // to the account is another account.
    AchEntry shifted = Ada();
    shifted.Routing = "02100002";
    shifted.Account = "1123456789";
    for (const AchEntry& other : {otherBank, otherAccount, savings, shifted})
        EXPECT_NE(AccountDigest(other), ada) << other.Routing << " " << other.Account;
}
}  // namespace
