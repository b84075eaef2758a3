#include "BookFixture.h"

#include "book/EmployeeImport.h"
#include "book/WeekMaking.h"
#include "engine/ValueTable.h"
#include "tests/fixtures/Files.h"

const char* const KSmallRoster =
    "Id,Name,Dept,StraightHours,HourlyRate,FilingStatus,Allowances,StateTaxPercent\n"
    "1001,\"Quill, Ada\",Shop,40,24.03,1,4,3.07\n"
    "1002,\"Marsh, Bram\",Shop,40,23.53,2,3,3.07\n"
    "1003,\"Okafor, Carmen\",Office,40,23.80,1,3,3.07\n";

void BookFixture::SetUp() {
    BookOpening made = CreateBook(BookPath(), "Example Works");
    ASSERT_TRUE(made.Opened) << made.Error.What;
    book_ = std::move(made.Opened);
    WriteBytes(scratch_ / "roster.csv", KSmallRoster);
    ImportChoices choices;
    choices.KeyColumn = "Id";
    const EmployeeImport imported = ImportEmployees(*book_, scratch_ / "roster.csv", choices);
    ASSERT_FALSE(imported.Error) << imported.Error.What;
}

std::int64_t BookFixture::WeekWithHours(const std::string& date, double hours) {
    NewWeek week;
    week.PayDate = date;
    const WeekMade made = MakeWeek(*book_, week);
    EXPECT_FALSE(made.Error) << made.Error.What;
    for (const char* key : {"1001", "1002", "1003"})
        EXPECT_FALSE(EditWeekInput(*book_, made.Id, key, StraightHours, hours));
    return made.Id;
}

std::string RawValue(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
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

std::string RawChange(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* message = nullptr;
    std::string why;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        why = message ? message : "failed";
    sqlite3_free(message);
    sqlite3_close(db);
    return why;
}
