#include "book/BookSchema.h"

#include <algorithm>
#include <iterator>

#include "book/SqlStatement.h"
#include "engine/ValueTable.h"

const int WeekInputSlots[WeekInputCount] = {
    StraightHours,     OvertimeHours,     HolidayHours,    VacationSickHours,
    HourlyRate,        ShiftDifferential, FilingStatus,    Allowances,
    NonTaxableDollars, NonTaxablePercent, StateTaxPercent, LocalTaxPercent,
    TaxableDeductions, OtherPay,          DoubleTimeHours, HolidayHoursWorked};

const int StandingInputSlots[StandingInputCount] = {
    HourlyRate,        ShiftDifferential, FilingStatus,    Allowances,       NonTaxableDollars,
    NonTaxablePercent, StateTaxPercent,   LocalTaxPercent, TaxableDeductions};

bool IsStandingInput(int slot) {
    return std::find(std::begin(StandingInputSlots), std::end(StandingInputSlots), slot) !=
           std::end(StandingInputSlots);
}

std::string InputColumn(int slot) { return std::string("in_") + ValueIndexName(slot); }
std::string PaidColumn(int slot) { return std::string("paid_") + ValueIndexName(slot); }

namespace {
// A trigger that refuses `event` on `table` when `when` holds.
std::string Refusal(const char* name, const char* event, const char* table, const char* when,
                    const char* why) {
    std::string sql = "CREATE TRIGGER ";
    sql += name;
    sql += " BEFORE ";
    sql += event;
    sql += " ON ";
    sql += table;
    if (*when) {
        sql += " WHEN ";
        sql += when;
    }
    sql += " BEGIN SELECT RAISE(ABORT, '";
    sql += why;
    sql += "'); END;\n";
    return sql;
}

std::string TablesSql() {
    std::string sql =
        "CREATE TABLE company(id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL,"
        " address TEXT NOT NULL DEFAULT '', key_column TEXT NOT NULL DEFAULT 'Id',"
        " carried_columns BLOB NOT NULL DEFAULT '');\n"
        "CREATE TABLE employees(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE,"
        " name TEXT NOT NULL DEFAULT '', dept TEXT NOT NULL DEFAULT '',"
        " cells BLOB NOT NULL DEFAULT ''";
    for (const int slot : StandingInputSlots)
        sql += ", " + InputColumn(slot) + " REAL NOT NULL DEFAULT 0";
    sql +=
        ", active INTEGER NOT NULL DEFAULT 1 CHECK (active IN (0, 1)));\n"
        "CREATE TABLE weeks(id INTEGER PRIMARY KEY, pay_date TEXT NOT NULL,"
        " comment TEXT NOT NULL DEFAULT '', group_column TEXT,"
        " closed INTEGER NOT NULL DEFAULT 0 CHECK (closed IN (0, 1)),"
        " corrects INTEGER REFERENCES weeks(id), seal TEXT, closed_by TEXT, closed_at TEXT);\n"
        "CREATE INDEX weeks_by_date ON weeks(pay_date);\n"
        "CREATE TABLE week_rows(week INTEGER NOT NULL REFERENCES weeks(id),"
        " employee INTEGER NOT NULL REFERENCES employees(id), cells BLOB NOT NULL DEFAULT ''";
    for (const int slot : WeekInputSlots) sql += ", " + InputColumn(slot) + " REAL";
    sql += ", comment TEXT NOT NULL DEFAULT ''";
    for (int slot = 0; slot < ValueCount; ++slot) sql += ", " + PaidColumn(slot) + " REAL";
    sql +=
        ", PRIMARY KEY (week, employee)) WITHOUT ROWID;\n"
        "CREATE TABLE changes(id INTEGER PRIMARY KEY, at TEXT NOT NULL, what TEXT NOT NULL,"
        " old TEXT, new TEXT);\n";
    return sql;
}

// The tables version 2 adds: the bank file's config and the journal's
// accounts as the texts their readers read, and the journal's format; and
// each employee's account prenoted, by its digest alone, as bank details
// are secrets.
const char* VersionTwoTablesSql() {
    return "CREATE TABLE company_settings(id INTEGER PRIMARY KEY CHECK (id = 1),"
           " bank_config TEXT, accounts TEXT,"
           " journal_format TEXT CHECK (journal_format IN ('csv', 'gnucash')));\n"
           "CREATE TABLE prenotes(employee INTEGER NOT NULL REFERENCES employees(id),"
           " account_digest TEXT NOT NULL, written_at TEXT NOT NULL,"
           " PRIMARY KEY (employee, account_digest)) WITHOUT ROWID;\n";
}

std::string VersionSql() {
    return "PRAGMA user_version = " + std::to_string(BookSchemaVersion) + ";\n";
}

std::string TriggersSql() {
    const char* closedOld = "(SELECT closed FROM weeks WHERE id = OLD.week) = 1";
    const char* closedNew = "(SELECT closed FROM weeks WHERE id = NEW.week) = 1";
    const char* weekClosed = "a closed week never changes";
    const char* logKept = "the log of changes is only added to";
    return Refusal("closed_rows_not_updated", "UPDATE", "week_rows", closedOld, weekClosed) +
           Refusal("closed_rows_not_deleted", "DELETE", "week_rows", closedOld, weekClosed) +
           Refusal("closed_rows_not_added", "INSERT", "week_rows", closedNew, weekClosed) +
           Refusal("closed_week_not_updated", "UPDATE", "weeks", "OLD.closed = 1", weekClosed) +
           Refusal("closed_week_not_deleted", "DELETE", "weeks", "OLD.closed = 1", weekClosed) +
           Refusal("changes_not_updated", "UPDATE", "changes", "", logKept) +
           Refusal("changes_not_deleted", "DELETE", "changes", "", logKept);
}
}  // namespace

int CreateBookSchema(sqlite3* db) {
    const std::string sql = TablesSql() + VersionTwoTablesSql() + TriggersSql() +
                            "PRAGMA application_id = " + std::to_string(BookApplicationId) + ";\n" +
                            VersionSql();
    return RunSql(db, sql.c_str());
}

int UpgradeBookSchema(sqlite3* db, int version) {
    std::string sql;
    if (version < 2) sql += VersionTwoTablesSql();
    sql += VersionSql();
    return RunSql(db, sql.c_str());
}
