// book week pay --ach-prenote: the prenotes cover only the accounts first
// seen since the last ones; none left is refused with nothing written; a
// file that fails keeps nothing in the book; and the book keeps no account
// number the bank file writes.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CliFixture.h"
#include "book/BookLock.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char* const KConfig =
    "immediate_destination = 091000019\n"
    "immediate_destination_name = First Bank\n"
    "immediate_origin = 1234567890\n"
    "immediate_origin_name = Example Widgets Inc\n"
    "company_name = Example Widgets\n"
    "company_id = 1234567890\n"
    "odfi = 09100001\n";

const char* const KHeader =
    "Id,Name,StraightHours,HourlyRate,FilingStatus,Allowances,RoutingNumber,AccountNumber,"
    "AccountType\n";
const char* const KBo = "E3,Bo,40,21,2,1,,,\n";  // paid by cheque

// Fridays before Christmas, the files made on the Monday before them.
const char* const KFirstDate = "2026-12-18";
const char* const KNextDate = "2026-12-24";
const char* const KCreated = "2026-12-14T09:05";

// Ada's and Cy's rows with these bank details, then Bo's.
std::string Staff(const std::string& adaBank, const std::string& cyBank) {
    return std::string(KHeader) + "E1,Ada,40,20,1,0," + adaBank + "\nE2,Cy,40,22,1,0," + cyBank +
           "\n" + KBo;
}

const std::string KAda = "021000021,00-123456789,checking";
const std::string KCy = "011000015,98765-4321,savings";

class Prenotes : public CliTest {
  protected:
    std::string Book() const { return Path("staff.qbook"); }

    // The book of Ada, Cy and Bo, and its week on KFirstDate.
    void SetUp() override {
        CliTest::SetUp();
        WriteFile("bank.conf", KConfig);
        const std::string roster = WriteFile("staff.csv", Staff(KAda, KCy));
        ASSERT_EQ(Cli({"book", "new", Book(), "--company", "Example Works", "--import", roster,
                       "--key", "Id"})
                      .ExitStatus,
                  0);
        ASSERT_EQ(Cli({"book", "week", "new", Book(), "--date", KFirstDate, "--hours", roster})
                      .ExitStatus,
                  0);
    }

    // The prenotes of the week on `date` to `file`, the results beside it.
    ProcessResult Prenote(const char* date, const std::string& file) const {
        return Cli({"book", "week", "pay", Book(), "--date", date, "-o", file + ".csv", "--ach",
                    file, "--ach-config", Path("bank.conf"), "--ach-created", KCreated,
                    "--ach-prenote"});
    }

    // The keys of the file's entries, in its order.
    static std::vector<std::string> Entries(const std::string& file) {
        std::vector<std::string> keys;
        for (const std::string& record : Lines(ReadFile(file)))
            if (record[0] == '6') keys.push_back(record.substr(39, record.find(' ', 39) - 39));
        return keys;
    }

    std::string Value(const std::string& sql) const {
        sqlite3* db = nullptr;
        sqlite3_open_v2(Book().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        std::string value;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            value = sqlite3_errmsg(db);
        else if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }
};

TEST_F(Prenotes, FirstCoverEveryAccountAndTheNextNoneWritingNothing) {
    const ProcessResult first = Prenote(KFirstDate, Path("first.ach"));
    ASSERT_EQ(first.ExitStatus, 0) << first.Err;
    EXPECT_THAT(first.Err, HasSubstr(":4: paid by cheque, left out of the bank file: Id \"E3\""));
    EXPECT_THAT(Entries(Path("first.ach")), ElementsAre("E1", "E2"));
    EXPECT_EQ(Value("SELECT count(*) FROM prenotes"), "2");
    EXPECT_EQ(Value("SELECT group_concat(what || ' ' || new, '|') FROM changes"
                    " WHERE what LIKE '%prenoted'"),
              "employee E1 prenoted ****6789|employee E2 prenoted ****4321");

    const ProcessResult next = Prenote(KFirstDate, Path("next.ach"));
    EXPECT_EQ(next.ExitStatus, 2);
    const std::string book = Book();
    EXPECT_EQ(next.Err,
              SaidOfRoster(book, {":2: prenoted already, left out of the prenotes: Id \"E1\"",
                                  ":3: prenoted already, left out of the prenotes: Id \"E2\"",
                                  ":4: paid by cheque, left out of the bank file: Id \"E3\", "
                                  "NetPay 675.40",
                                  ": the prenotes would hold no entry: every account with bank "
                                  "details was prenoted already; nothing was written"}));
    EXPECT_FALSE(std::filesystem::exists(Path("next.ach")));
    EXPECT_FALSE(std::filesystem::exists(Path("next.ach.csv")));
    EXPECT_EQ(Value("SELECT count(*) FROM prenotes"), "2");
}

struct ChangeCase {
    const char* Name;
    std::string Ada;                    // Ada's bank details in the import between the two prenotes
    std::vector<std::string> Prenoted;  // none: refused
};

class PrenotesAfterAChange : public Prenotes, public ::testing::WithParamInterface<ChangeCase> {};

// An import between two prenotes changes Ada's details; the next week's
// prenotes test her account alone when it is another.
TEST_P(PrenotesAfterAChange, TestOnlyTheAccountFirstSeen) {
    ASSERT_EQ(Prenote(KFirstDate, Path("first.ach")).ExitStatus, 0);
    const std::string changed = WriteFile("changed.csv", Staff(GetParam().Ada, KCy));
    ASSERT_EQ(Cli({"book", "import", Book(), changed, "--key", "Id"}).ExitStatus, 0);
    ASSERT_EQ(
        Cli({"book", "week", "new", Book(), "--date", KNextDate, "--hours", changed}).ExitStatus,
        0);
    const ProcessResult next = Prenote(KNextDate, Path("next.ach"));
    if (GetParam().Prenoted.empty()) {
        EXPECT_EQ(next.ExitStatus, 2);
        EXPECT_FALSE(std::filesystem::exists(Path("next.ach")));
        return;
    }
    ASSERT_EQ(next.ExitStatus, 0) << next.Err;
    EXPECT_THAT(Entries(Path("next.ach")), ElementsAreArray(GetParam().Prenoted));
    EXPECT_THAT(next.Err, HasSubstr(":3: prenoted already, left out of the prenotes: Id \"E2\"\n"));
    EXPECT_THAT(next.Err, Not(HasSubstr("Id \"E1\"")));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, PrenotesAfterAChange,
    ::testing::Values(ChangeCase{"AccountNumber", "021000021,00-123456780,checking", {"E1"}},
                      ChangeCase{"AccountType", "021000021,00-123456789,savings", {"E1"}},
                      ChangeCase{"RoutingNumber", "011000015,00-123456789,checking", {"E1"}},
                      // The bank file drops the hyphens: the same account, written otherwise.
                      ChangeCase{
                          "SameAccountWrittenOtherwise", "021000021,00123456789,Checking", {}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.Name; });

// Nothing is kept of prenotes whose file is not written, nor of those the
// book cannot be opened to keep.
TEST_F(Prenotes, ThatFailKeepNothing) {
    const ProcessResult unwritable = Prenote(KFirstDate, Path("missing/first.ach"));
    EXPECT_EQ(unwritable.ExitStatus, 1);
    EXPECT_THAT(unwritable.Err, HasSubstr("missing/first.ach"));
    {
        const BookLock held = BookLock::Take(Book());
        ASSERT_TRUE(held.Held());
        const ProcessResult elsewhere = Prenote(KFirstDate, Path("first.ach"));
        EXPECT_EQ(elsewhere.ExitStatus, 1);
        EXPECT_THAT(elsewhere.Err, HasSubstr("it is open for writing on"));
        EXPECT_FALSE(std::filesystem::exists(Path("first.ach")));
    }
    EXPECT_EQ(Value("SELECT count(*) FROM prenotes"), "0");
    ASSERT_EQ(Prenote(KFirstDate, Path("first.ach")).ExitStatus, 0);
    EXPECT_THAT(Entries(Path("first.ach")), ElementsAre("E1", "E2"));
}

// The book keeps the cells as imported, hyphens and all; the accounts as
// the bank file writes them appear nowhere in its bytes, nor their cells
// once more for the prenotes.
TEST_F(Prenotes, LeaveNoAccountNumberInTheBook) {
    const auto count = [this](const std::string& number) {
        const std::string bytes = ReadFile(Book());
        long found = 0;
        for (std::size_t at = bytes.find(number); at != std::string::npos;
             at = bytes.find(number, at + 1))
            ++found;
        return found;
    };
    const long adaCells = count("00-123456789");
    const long cyCells = count("98765-4321");
    ASSERT_EQ(Prenote(KFirstDate, Path("first.ach")).ExitStatus, 0);
    ASSERT_THAT(ReadFile(Path("first.ach")), HasSubstr("00123456789"));
    EXPECT_EQ(count("00123456789"), 0);
    EXPECT_EQ(count("987654321"), 0);
    EXPECT_EQ(count("00-123456789"), adaCells);
    EXPECT_EQ(count("98765-4321"), cyCells);
    EXPECT_EQ(Value("SELECT length(account_digest) FROM prenotes LIMIT 1"), "64");
}

// The week as a roster holds the accounts whole, as batch reads them back:
// only its owner may read it, also where it replaces a file others could.
TEST_F(Prenotes, WeekRosterWithBankDetailsIsTheOwnersAlone) {
    const std::string roster = WriteFile("week.csv", "old");
    std::filesystem::permissions(roster, std::filesystem::perms(0644));
    ASSERT_EQ(Cli({"book", "week", "roster", Book(), "--week", "1", "-o", roster}).ExitStatus, 0);
    EXPECT_THAT(ReadFile(roster), HasSubstr(",00-123456789,checking,"));
    EXPECT_EQ(std::filesystem::status(roster).permissions(), std::filesystem::perms(0600));
}

}  // namespace
