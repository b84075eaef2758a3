#pragma once
// The book's tables, as SQL: the company and its roster's layout, the
// employees' standing data, the weeks and their rows, and the log of
// changes. Triggers keep a closed week and the log as they are, whatever
// program writes to the file.

#include <sqlite3.h>

#include <string>

// "QBK1": PRAGMA application_id, big-endian at offset 68 of the file.
constexpr int BookApplicationId = 0x51424B31;
// PRAGMA user_version of the schema this program writes. Version 2 adds
// the company's settings of its bank file and journal, and the accounts
// prenoted.
constexpr int BookSchemaVersion = 2;

// The 16 inputs a roster feeds, in the order of a week's roster.
constexpr int WeekInputCount = 16;
extern const int WeekInputSlots[WeekInputCount];
// The 9 standing inputs an employee keeps from week to week.
constexpr int StandingInputCount = 9;
extern const int StandingInputSlots[StandingInputCount];
bool IsStandingInput(int slot);

// A week row's column of input `slot` ("in_StraightHours") and of value
// `slot` once paid ("paid_NetPay").
std::string InputColumn(int slot);
std::string PaidColumn(int slot);

// Makes every table, index and trigger, and sets the application id and
// schema version: SQLITE_OK or the failure. Inside the caller's transaction.
int CreateBookSchema(sqlite3* db);

// Brings a book of schema `version`, older than this program's, up to it:
// SQLITE_OK or the failure. Inside the caller's transaction.
int UpgradeBookSchema(sqlite3* db, int version);
