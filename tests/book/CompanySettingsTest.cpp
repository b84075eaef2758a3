#include <gtest/gtest.h>

#include "BookFixture.h"
#include "book/BookSchema.h"
#include "book/CompanySettings.h"
#include "book/Prenotes.h"

namespace {
const char* const KConfig =
    "immediate_destination = 091000019\n"
    "immediate_destination_name = First Bank\n"
    "immediate_origin = 1234567890\n"
    "immediate_origin_name = Example Widgets Inc\n"
    "company_name = Example Widgets\n"
    "company_id = 1234567890\n"
    "odfi = 09100001\n";

const char* const KAccounts =
    "Line,Account\n"
    "Wages,Expenses:Wages\n"
    "FicaTax,Liabilities:FICA\n"
    "IncomeTax,Liabilities:Income Tax\n"
    "StateTax,Liabilities:State Tax\n"
    "LocalTax,Liabilities:Local Tax\n"
    "NonTaxableDeductions,Liabilities:Deductions\n"
    "TaxableDeductions,Liabilities:Deductions\n"
    "NetPay,Liabilities:Net Pay\n"
    "Rounding,Expenses:Rounding\n";

CompanySettings Kept(const Book& book) {
    CompanySettings settings;
    EXPECT_FALSE(ReadCompanySettings(book, settings));
    return settings;
}

TEST_F(BookFixture, CompanySettingsAreKeptEachOnItsOwn) {
    EXPECT_FALSE(Kept(*book_).BankConfig);
    ASSERT_FALSE(KeepCompanySettings(*book_, {KConfig, std::nullopt, std::nullopt}));
    ASSERT_FALSE(KeepCompanySettings(*book_, {std::nullopt, KAccounts, JournalFormat::GnuCash}));
    book_.reset();
    const BookOpening reopened = OpenBook(BookPath(), BookAccess::Read);
    ASSERT_TRUE(reopened.Opened);
    const CompanySettings settings = Kept(*reopened.Opened);
    EXPECT_EQ(settings.BankConfig, KConfig);
    EXPECT_EQ(settings.Accounts, KAccounts);
    EXPECT_EQ(settings.Format, JournalFormat::GnuCash);
    EXPECT_EQ(RawValue(BookPath(), "SELECT count(*) FROM changes WHERE what = 'company settings'"),
              "2");
}

struct BadSettings {
    const char* Name;
    CompanySettings Changes;
    const char* Why;
};

class CompanySettingsRefused : public BookFixture,
                               public ::testing::WithParamInterface<BadSettings> {};

TEST_P(CompanySettingsRefused, AsTheirReaderRefusesThemAndKeepNothing) {
    ASSERT_FALSE(KeepCompanySettings(*book_, {KConfig, KAccounts, JournalFormat::Csv}));
    const BookError error = KeepCompanySettings(*book_, GetParam().Changes);
    EXPECT_EQ(error.Kind, BookError::Refused);
    EXPECT_EQ(error.What, GetParam().Why);
    const CompanySettings settings = Kept(*book_);
    EXPECT_EQ(settings.BankConfig, KConfig);
    EXPECT_EQ(settings.Accounts, KAccounts);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CompanySettingsRefused,
    ::testing::Values(BadSettings{"KeyGivenTwice",
                                  {std::string(KConfig) + "odfi = 1\n", KAccounts, std::nullopt},
                                  "the bank file's config: odfi is given twice"},
                      BadSettings{
                          "KeyMissing",
                          {"immediate_destination = 091000019\n", std::nullopt, std::nullopt},
                          "the bank file's config: immediate_destination_name is missing"},
                      BadSettings{"AccountsWithoutRounding",
                                  {KConfig, "Line,Account\nWages,Expenses:Wages\n", std::nullopt},
                                  "the journal's accounts are no accounts file"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A book of version 1, as the program before the settings made it.
void MakeVersionOne(const std::string& path) {
    ASSERT_EQ(RawChange(path,
                        "DROP TABLE company_settings; DROP TABLE prenotes;"
                        " PRAGMA user_version = 1"),
              "");
}

TEST_F(BookFixture, VersionOneBookIsReadAsItIsAndUpgradedOnceWritten) {
    book_.reset();
    MakeVersionOne(BookPath());
    {
        const BookOpening reader = OpenBook(BookPath(), BookAccess::Read);
        ASSERT_TRUE(reader.Opened);
        EXPECT_FALSE(Kept(*reader.Opened).BankConfig);
        AccountsPrenoted prenoted{{"stale", "entry"}};
        EXPECT_FALSE(ReadPrenotes(*reader.Opened, prenoted));
        EXPECT_TRUE(prenoted.empty());
    }
    EXPECT_EQ(RawValue(BookPath(), "PRAGMA user_version"), "1");
    const BookOpening writer = OpenBook(BookPath(), BookAccess::Write);
    ASSERT_TRUE(writer.Opened) << writer.Error.What;
    EXPECT_EQ(RawValue(BookPath(), "PRAGMA user_version"), std::to_string(BookSchemaVersion));
    EXPECT_EQ(RawValue(BookPath(),
                       "SELECT old || '>' || new FROM changes"
                       " WHERE what = 'schema upgraded'"),
              "1>2");
    ASSERT_FALSE(KeepCompanySettings(*writer.Opened, {KConfig, KAccounts, std::nullopt}));
    EXPECT_EQ(Kept(*writer.Opened).BankConfig, KConfig);
    ASSERT_FALSE(RecordPrenotes(*writer.Opened, {{"1001", std::string(64, 'a'), "****6789"}}));
    EXPECT_EQ(RawValue(BookPath(), "SELECT count(*) FROM prenotes"), "1");
    EXPECT_EQ(RawValue(BookPath(), "SELECT count(*) FROM employees"), "3");
}
}  // namespace
