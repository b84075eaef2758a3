#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BookFixture.h"
#include "book/BookSchema.h"
#include "book/SqlStatement.h"
#include "tests/fixtures/Files.h"

namespace {
int Pragma(sqlite3* db, const char* pragma) {
    SqlStatement statement(db, std::string("PRAGMA ") + pragma);
    return statement.Step() == SQLITE_ROW ? static_cast<int>(statement.Int(0)) : -1;
}

TEST_F(BookFixture, MadeBookIsPrivateAndKnownByItsId) {
    EXPECT_EQ(Permissions(BookPath()), 0600u);
    EXPECT_EQ(RawValue(BookPath(), "PRAGMA application_id"), std::to_string(BookApplicationId));
    EXPECT_EQ(RawValue(BookPath(), "PRAGMA user_version"), std::to_string(BookSchemaVersion));
    // Offset 68 holds the id big-endian, as a MIME magic rule reads it.
    EXPECT_EQ(ReadBytes(BookPath()).substr(68, 4), "QBK1");
}

TEST_F(BookFixture, EveryConnectionHasForeignKeysRollbackJournalAndFullSync) {
    book_.reset();
    for (const BookAccess access : {BookAccess::Read, BookAccess::Write}) {
        const BookOpening opened = OpenBook(BookPath(), access);
        ASSERT_TRUE(opened.Opened);
        EXPECT_EQ(Pragma(opened.Opened->Db(), "foreign_keys"), 1);
        EXPECT_EQ(Pragma(opened.Opened->Db(), "synchronous"), 2);
        SqlStatement journal(opened.Opened->Db(), "PRAGMA journal_mode");
        ASSERT_EQ(journal.Step(), SQLITE_ROW);
        EXPECT_EQ(journal.Text(0), "delete");
    }
}

TEST_F(BookFixture, NewBookRefusesAFileAlreadyThere) {
    WriteBytes(scratch_ / "taken.qbook", "mine");
    const BookOpening made = CreateBook(scratch_ / "taken.qbook", "Example Works");
    EXPECT_FALSE(made.Opened);
    EXPECT_EQ(made.Error.Kind, BookError::Exists);
    EXPECT_EQ(ReadBytes(scratch_ / "taken.qbook"), "mine");
}

TEST_F(BookFixture, SecondWriterOpensReadOnlyNamingHostAndProcess) {
    const BookOpening second = OpenBook(BookPath(), BookAccess::Write);
    ASSERT_TRUE(second.Opened);
    EXPECT_FALSE(second.Opened->Writable());
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    EXPECT_EQ(second.Opened->Holder(), std::string(host) + " " + std::to_string(getpid()));
    EXPECT_EQ(second.Opened->Change([] { return BookError{}; }).Kind, BookError::ReadOnly);
    book_.reset();
    const BookOpening third = OpenBook(BookPath(), BookAccess::Write);
    EXPECT_TRUE(third.Opened->Writable());
}

struct Refusal {
    const char* Name;
    void (*Spoil)(const std::string& path);
    enum BookError::Kind Kind;
};

void WriteText(const std::string& path) { WriteBytes(path, "Id,Name\n1001,Ada\n"); }
void OtherDatabase(const std::string& path) {
    unlink(path.c_str());
    unlink((path + ".lock").c_str());
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE t(x); PRAGMA application_id = 7", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
void NewerSchema(const std::string& path) { RawChange(path, "PRAGMA user_version = 99"); }
void NextSchema(const std::string& path) {
    RawChange(path, "PRAGMA user_version = " + std::to_string(BookSchemaVersion + 1));
}
void DamagedSchema(const std::string& path) {
    std::string bytes = ReadBytes(path);
    for (std::size_t i = 4096 - 1200; i < 4096; ++i) bytes[i] = '\x5a';
    WriteBytes(path, bytes);
}

class BookRefusal : public BookFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BookRefusal, IsToldAndTheFileLeftAsItWas) {
    book_.reset();
    GetParam().Spoil(BookPath());
    const std::string before = ReadBytes(BookPath());
    for (const BookAccess access : {BookAccess::Read, BookAccess::Write}) {
        const BookOpening opened = OpenBook(BookPath(), access);
        EXPECT_FALSE(opened.Opened);
        EXPECT_EQ(opened.Error.Kind, GetParam().Kind) << opened.Error.What;
    }
    EXPECT_EQ(ReadBytes(BookPath()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BookRefusal,
    ::testing::Values(Refusal{"TextFile", WriteText, BookError::NotABook},
                      Refusal{"OtherProgramsDatabase", OtherDatabase, BookError::NotABook},
                      Refusal{"NewerSchema", NewerSchema, BookError::NewerSchema},
                      Refusal{"NextSchema", NextSchema, BookError::NewerSchema},
                      Refusal{"DamagedSchema", DamagedSchema, BookError::Corrupt}),
    [](const auto& info) { return std::string(info.param.Name); });
}  // namespace
