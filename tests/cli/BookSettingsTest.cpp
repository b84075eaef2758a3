// book settings: the company's bank file config, accounts and journal
// format kept in the book, checked as batch checks them, printed back, and
// taken by book week pay where its own options give none; and the bank
// file and the journal written all or nothing together.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "CliFixture.h"
#include "tests/fixtures/Files.h"

using ::testing::HasSubstr;

namespace {
const std::string KBankWeek = QUORVEL_BANK_WEEK;
const char* const KPayDate = "2026-12-18";

class BookSettings : public CliTest {
  protected:
    // The book of the bank week, its one week made from the roster's hours.
    void SetUp() override {
        CliTest::SetUp();
        const std::string roster = KBankWeek + "/roster.csv";
        ASSERT_EQ(Cli({"book", "new", Book(), "--company", "Example Widgets", "--import", roster,
                       "--key", "Id"})
                      .ExitStatus,
                  0);
        ASSERT_EQ(
            Cli({"book", "week", "new", Book(), "--date", KPayDate, "--hours", roster}).ExitStatus,
            0);
    }

    std::string Book() const { return Path("pay.qbook"); }

    // book week pay's bank file and journal, in `folder`, with `more`.
    ProcessResult Pay(const std::string& folder, const std::vector<std::string>& more = {}) {
        std::filesystem::create_directory(Path(folder));
        std::vector<std::string> arguments{"book",
                                           "week",
                                           "pay",
                                           Book(),
                                           "--date",
                                           KPayDate,
                                           "-o",
                                           Path(folder + "/res.csv"),
                                           "--ach",
                                           Path(folder + "/pay.ach"),
                                           "--ach-created",
                                           "2026-12-14T09:05",
                                           "--journal",
                                           Path(folder + "/journal.csv")};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return Cli(arguments);
    }
};

TEST_F(BookSettings, KeptOnesPayAsTheFilesGiven) {
    const ProcessResult kept =
        Cli({"book", "settings", Book(), "--ach-config", KBankWeek + "/bank.conf", "--accounts",
             KBankWeek + "/accounts.csv", "--journal-format", "gnucash"});
    ASSERT_EQ(kept.ExitStatus, 0) << kept.Err;
    EXPECT_EQ(kept.Out, "");
    const ProcessResult printed = Cli({"book", "settings", Book()});
    EXPECT_EQ(printed.Out, "[bank file config]\n" + ReadFile(KBankWeek + "/bank.conf") +
                               "[accounts]\n" + ReadFile(KBankWeek + "/accounts.csv") +
                               "[journal format]\ngnucash\n");

    const ProcessResult fromBook = Pay("book");
    ASSERT_EQ(fromBook.ExitStatus, 0) << fromBook.Err;
    EXPECT_THAT(fromBook.Err, HasSubstr(":4: paid by cheque, left out of the bank file"));
    const ProcessResult fromFiles =
        Pay("files", {"--ach-config", KBankWeek + "/bank.conf", "--accounts",
                      KBankWeek + "/accounts.csv", "--journal-format", "gnucash"});
    ASSERT_EQ(fromFiles.ExitStatus, 0) << fromFiles.Err;
    for (const char* file : {"pay.ach", "journal.csv", "res.csv"})
        EXPECT_EQ(ReadFile(Path(std::string("book/") + file)),
                  ReadFile(Path(std::string("files/") + file)))
            << file;
}

TEST_F(BookSettings, FilesGivenWinOverTheBooks) {
    ASSERT_EQ(Cli({"book", "settings", Book(), "--ach-config", KBankWeek + "/bank.conf",
                   "--accounts", KBankWeek + "/accounts.csv"})
                  .ExitStatus,
              0);
    std::string other = ReadFile(KBankWeek + "/bank.conf");
    other.replace(other.find("Example Widgets\n"), 16, "Other Widgets\n");
    const ProcessResult paid =
        Pay("given", {"--ach-config", WriteFile("other.conf", other), "--journal-format", "csv"});
    ASSERT_EQ(paid.ExitStatus, 0) << paid.Err;
    EXPECT_THAT(ReadFile(Path("given/pay.ach")), HasSubstr("OTHER WIDGETS"));
    EXPECT_THAT(ReadFile(Path("given/journal.csv")), HasSubstr("Date,Account,Debit,Credit,Memo\n"));
}

struct Refused {
    const char* Name;
    std::vector<std::string> Arguments;  // after "book settings BOOK"
    std::string Message;                 // after "quorvel-cli: ", the file's path left out
    int Status;
};

class BookSettingsRefused : public BookSettings, public ::testing::WithParamInterface<Refused> {};

TEST_P(BookSettingsRefused, LeaveTheBookAsItWas) {
    std::vector<std::string> arguments{"book", "settings", Book()};
    for (const std::string& argument : GetParam().Arguments)
        arguments.push_back(argument.find('.') != std::string::npos && argument[0] != '/'
                                ? Path(argument)
                                : argument);
    WriteFile("bad.conf", "immediate_destination = 091000019\nodfi = 123\n");
    WriteFile("bad.csv", "Line,Account\nWages,Expenses\n");
    const ProcessResult refused = Cli(arguments);
    EXPECT_EQ(refused.ExitStatus, GetParam().Status);
    EXPECT_THAT(refused.Err, HasSubstr(GetParam().Message));
    EXPECT_EQ(Cli({"book", "settings", Book()}).Out,
              "[bank file config]\n[accounts]\n[journal format]\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BookSettingsRefused,
    ::testing::Values(
        Refused{"BadOdfi",
                {"--ach-config", "bad.conf"},
                "bad.conf:2: odfi is the first 8 digits of the originating bank's routing number",
                2},
        Refused{"BadConfigKeepsNeitherGiven",
                {"--ach-config", "bad.conf", "--accounts", KBankWeek + "/accounts.csv"},
                "bad.conf:2: odfi",
                2},
        Refused{"AccountsWithoutFicaTax",
                {"--accounts", "bad.csv"},
                "bad.csv: no account for the line \"FicaTax\"",
                2},
        Refused{"ConfigUnreadable",
                {"--ach-config", "none.conf"},
                "cannot read the bank file's config",
                1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BookSettings, WeekPayWithoutThemNeedsTheFiles) {
    const ProcessResult paid = Pay("none");
    EXPECT_EQ(paid.ExitStatus, 2);
    EXPECT_THAT(paid.Err, HasSubstr("keeps no accounts for the journal: give --accounts ACCOUNTS, "
                                    "or keep one with book settings"));
}

// The bank file and the journal are outputs of one run: either failing
// leaves neither, and no results.
struct Failing {
    const char* Name;
    std::string Roster;       // the bank week's roster, spoilt or not
    std::string BankFile;     // where the bank file goes, in the scratch folder
    std::string JournalFile;  // where the journal goes
};

class BankAndJournal : public CliTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(BankAndJournal, FailTogether) {
    std::filesystem::create_directory(Path("out"));
    const std::string roster = WriteFile("roster.csv", GetParam().Roster);
    const ProcessResult paid =
        Cli({"batch", roster, "--key", "Id", "--date", KPayDate, "-o", Path("out/results.csv"),
             "--ach", Path(GetParam().BankFile), "--ach-config", KBankWeek + "/bank.conf",
             "--ach-created", "2026-12-14T09:05", "--journal", Path(GetParam().JournalFile),
             "--accounts", KBankWeek + "/accounts.csv"});
    EXPECT_NE(paid.ExitStatus, 0);
    EXPECT_FALSE(std::filesystem::exists(Path("out/results.csv")));
    EXPECT_FALSE(std::filesystem::exists(Path(GetParam().BankFile)));
    EXPECT_FALSE(std::filesystem::exists(Path(GetParam().JournalFile)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("out")),
                            std::filesystem::directory_iterator()),
              0);
}

std::string SpoiltRoster() {
    std::string roster = ReadBytes(KBankWeek + "/roster.csv");
    roster.replace(roster.find("011000015"), 9, "011000016");
    return roster;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BankAndJournal,
    ::testing::Values(Failing{"BadRoutingNumber", SpoiltRoster(), "out/pay.ach", "out/journal.csv"},
                      Failing{"BankFileUnwritable", ReadBytes(KBankWeek + "/roster.csv"),
                              "none/pay.ach", "out/journal.csv"},
                      Failing{"JournalUnwritable", ReadBytes(KBankWeek + "/roster.csv"),
                              "out/pay.ach", "none/journal.csv"}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
