#include <gtest/gtest.h>

#include <string>

#include "bankfile/BankDetails.h"

namespace {

struct RoutingCase {
    const char* Name;
    const char* Text;
    bool Valid;
};

const RoutingCase Routings[] = {
    {"a check digit that holds", "091000019", true},
    {"a leading zero", "021000021", true},
    {"two leading zeros", "011000015", true},
    {"one digit mistyped", "091000018", false},
    {"two digits swapped", "019000019", false},
    {"eight digits", "09100001", false},
    {"ten digits", "0910000190", false},
    {"a letter", "09100001A", false},
    {"a blank inside", "0910 0019", false},
    {"empty", "", false},
};

TEST(BankDetailsTest, RoutingNumbersByLengthDigitsAndCheckDigit) {
    for (const RoutingCase& routing : Routings)
        EXPECT_EQ(!RoutingProblem(routing.Text), routing.Valid) << routing.Name;
    EXPECT_EQ(*RoutingProblem("09100001"), "a routing number is 9 digits, not 8 characters");
    EXPECT_EQ(*RoutingProblem("091000018"),
              "the routing number's check digit is wrong: a digit is mistyped");
}

struct AccountCase {
    const char* Name;
    const char* Text;
    const char* Account;  // null when refused
    const char* Problem;
};

const AccountCase Accounts[] = {
    {"digits", "123456789", "123456789", nullptr},
    {"hyphens and blanks dropped", " 12-345 6789 ", "123456789", nullptr},
    {"letters kept as given", "AB-12cd", "AB12cd", nullptr},
    {"one digit", "7", "7", nullptr},
    {"17 characters", "12345678901234567", "12345678901234567", nullptr},
    {"18 characters, masked in the message", "123456789012345678", nullptr,
     "the account number ****5678 has 18 characters; the bank file holds 17"},
    {"only hyphens", "--", nullptr, "the account number is empty"},
    {"a dot, masked in the message", "1234.56789", nullptr,
     "the account number ****6789 holds a character other than a digit, a letter, a blank or "
     "a hyphen"},
    {"a non-ASCII letter", "12345\xC3\xA9", nullptr,
     "the account number ****45\xC3\xA9 holds a character other than a digit, a letter, a blank "
     "or a hyphen"},
};

TEST(BankDetailsTest, AccountNumbersLoseBlanksAndHyphens) {
    for (const AccountCase& account : Accounts) {
        std::string read;
        const std::optional<std::string> problem = ReadAccount(account.Text, read);
        if (account.Account) {
            EXPECT_FALSE(problem) << account.Name << ": " << *problem;
            EXPECT_EQ(read, account.Account) << account.Name;
        } else {
            ASSERT_TRUE(problem) << account.Name;
            EXPECT_EQ(*problem, account.Problem) << account.Name;
        }
    }
}

TEST(BankDetailsTest, AccountTypesInAnyCase) {
    EXPECT_EQ(ReadAccountType("checking"), AccountType::Checking);
    EXPECT_EQ(ReadAccountType("Checking"), AccountType::Checking);
    EXPECT_EQ(ReadAccountType("SAVINGS"), AccountType::Savings);
    EXPECT_FALSE(ReadAccountType("check"));
    EXPECT_FALSE(ReadAccountType("savings "));
    EXPECT_FALSE(ReadAccountType(""));
}

TEST(BankDetailsTest, MaskedAccountShowsAtMostTheLastFour) {
    EXPECT_EQ(MaskedAccount("123456789"), "****6789");
    EXPECT_EQ(MaskedAccount("12345"), "****2345");
    EXPECT_EQ(MaskedAccount("1234"), "****");
    EXPECT_EQ(MaskedAccount("7"), "****");
    // As the bank reads the number: its blanks and hyphens dropped first.
    EXPECT_EQ(MaskedAccount("4444 5555 66"), "****5566");
    EXPECT_EQ(MaskedAccount("00-123456-7"), "****4567");
}

}  // namespace
