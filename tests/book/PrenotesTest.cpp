// The accounts a book has prenoted: kept by digest, once each, and logged
// only masked, as every change of an account number is.

#include <gmock/gmock.h>

#include "BookFixture.h"
#include "book/EmployeeEdits.h"
#include "book/EmployeeImport.h"
#include "book/Prenotes.h"
#include "tests/fixtures/Files.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {
const std::string KDigestA(64, 'a');
const std::string KDigestB(64, 'b');

// The small roster's employees, two of them with bank details.
class PrenotesTest : public BookFixture {
  protected:
    void SetUp() override {
        BookFixture::SetUp();
        Import("123456789");
    }

    // The small roster again, with 1001's account `account`.
    void Import(const std::string& account) {
        WriteBytes(scratch_ / "bank.csv",
                   "Id,Name,Dept,StraightHours,HourlyRate,FilingStatus,Allowances,"
                   "StateTaxPercent,RoutingNumber,AccountNumber,AccountType\n"
                   "1001,\"Quill, Ada\",Shop,40,24.03,1,4,3.07,021000021," +
                       account +
                       ",checking\n"
                       "1002,\"Marsh, Bram\",Shop,40,23.53,2,3,3.07,011000015,555000111,savings\n"
                       "1003,\"Okafor, Carmen\",Office,40,23.80,1,3,3.07,,,\n");
        ImportChoices choices;
        choices.KeyColumn = "Id";
        const EmployeeImport imported = ImportEmployees(*book_, scratch_ / "bank.csv", choices);
        ASSERT_FALSE(imported.Error) << imported.Error.What;
    }

    AccountsPrenoted Prenoted() const {
        AccountsPrenoted prenoted;
        EXPECT_FALSE(ReadPrenotes(*book_, prenoted));
        return prenoted;
    }

    std::string Logged(const std::string& what) const {
        return RawValue(BookPath(),
                        "SELECT group_concat(old || '>' || new, '|') FROM changes"
                        " WHERE what = '" +
                            what + "'");
    }
};

TEST_F(PrenotesTest, AreKeptByKeyAndDigestOnceEachAndLoggedMasked) {
    ASSERT_FALSE(RecordPrenotes(*book_, {{"1001", KDigestA, "****6789"},
                                         {"1002", KDigestB, "****0111"},
                                         {"9999", KDigestB, "****4444"}}));
    EXPECT_EQ(Prenoted(), (AccountsPrenoted{{"1001", KDigestA}, {"1002", KDigestB}}));
    EXPECT_EQ(Logged("employee 1001 prenoted"), ">****6789");
    EXPECT_EQ(Logged("employee 9999 prenoted"), "");

    // The same account again is kept as it was; another one beside it.
    ASSERT_FALSE(
        RecordPrenotes(*book_, {{"1001", KDigestA, "****6789"}, {"1001", KDigestB, "****4321"}}));
    EXPECT_EQ(Prenoted(),
              (AccountsPrenoted{{"1001", KDigestA}, {"1001", KDigestB}, {"1002", KDigestB}}));
    EXPECT_EQ(Logged("employee 1001 prenoted"), ">****6789|>****4321");
}

TEST_F(PrenotesTest, AreKeptOnlyByAWriter) {
    book_.reset();
    const BookOpening reader = OpenBook(BookPath(), BookAccess::Read);
    ASSERT_TRUE(reader.Opened);
    const BookError error = RecordPrenotes(*reader.Opened, {{"1001", KDigestA, "****6789"}});
    EXPECT_EQ(error.Kind, BookError::ReadOnly);
    EXPECT_EQ(RawValue(BookPath(), "SELECT count(*) FROM prenotes"), "0");
}

// An account changed by hand or by an import is logged masked, old and new.
TEST_F(PrenotesTest, AnAccountChangedIsLoggedOnlyMasked) {
    ASSERT_FALSE(ChangeCarriedCell(*book_, "1001", "AccountNumber", "987654321", false));
    EXPECT_EQ(Logged("employee 1001 AccountNumber"), "****6789>****4321");
    Import("123456789");
    EXPECT_THAT(Logged("employee 1001 changed"), HasSubstr("8:****4321"));
    EXPECT_THAT(Logged("employee 1001 changed"), HasSubstr("8:****6789"));
    const std::string log =
        RawValue(BookPath(), "SELECT group_concat(what || old || new, '|') FROM changes");
    for (const char* number : {"123456789", "987654321", "555000111"})
        EXPECT_THAT(log, Not(HasSubstr(number))) << number;
}
}  // namespace
