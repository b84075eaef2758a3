#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "BookFixture.h"
#include "book/BookCopy.h"
#include "book/BookVerify.h"
#include "book/WeekClose.h"
#include "book/WeekContent.h"
#include "tests/fixtures/Files.h"

namespace {
class BookCopyTest : public BookFixture {
  protected:
    void SetUp() override {
        BookFixture::SetUp();
        ASSERT_FALSE(CloseWeek(*book_, WeekWithHours("2026-12-18", 40), false, "1.1").Error);
        WeekWithHours("2026-12-25", 38);
    }
    std::string CopyPath() const { return scratch_ / "copy.qbook"; }
};

TEST_F(BookCopyTest, CopyOfTheOpenBookIsWholePrivateAndVerifies) {
    ASSERT_TRUE(book_->Writable());
    ASSERT_FALSE(SaveBookCopy(*book_, CopyPath()));
    EXPECT_EQ(Permissions(CopyPath()), 0600u);
    EXPECT_EQ(Listing(scratch_.Path()), (std::vector<std::string>{"book.qbook", "book.qbook.lock",
                                                                  "copy.qbook", "roster.csv"}));
    const BookOpening copy = OpenBook(CopyPath(), BookAccess::Write);
    ASSERT_TRUE(copy.Opened) << copy.Error.What;
    // The copy is a book of its own: its writer is not the original's.
    EXPECT_TRUE(copy.Opened->Writable());
    EXPECT_TRUE(VerifyBook(*copy.Opened).Agree);
    std::vector<WeekInfo> weeks;
    ASSERT_FALSE(ReadWeeks(*copy.Opened, weeks));
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_TRUE(weeks[0].Closed);
    EXPECT_EQ(RawValue(CopyPath(), "SELECT sum(in_StraightHours) FROM week_rows WHERE week = 2"),
              "114.0");
}

TEST_F(BookCopyTest, ReplacedTargetTakesTheCopyAndItsMode) {
    WriteBytes(CopyPath(), "an older copy");
    chmod(CopyPath().c_str(), 0644);
    ASSERT_FALSE(SaveBookCopy(*book_, CopyPath()));
    EXPECT_EQ(Permissions(CopyPath()), 0600u);
    EXPECT_EQ(RawValue(CopyPath(), "SELECT count(*) FROM weeks"), "2");
}

TEST_F(BookCopyTest, FailedCopyLeavesTheTargetAsItWasAndNoFileBehind) {
    WriteBytes(CopyPath(), "an older copy");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file may grow to 4 KiB: the copy runs out of room half way.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const BookOpening reader = OpenBook(BookPath(), BookAccess::Read);
        if (!reader.Opened) _exit(3);
        _exit(SaveBookCopy(*reader.Opened, CopyPath()) ? 0 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(CopyPath()), "an older copy");
    EXPECT_EQ(Listing(scratch_.Path()), (std::vector<std::string>{"book.qbook", "book.qbook.lock",
                                                                  "copy.qbook", "roster.csv"}));
}

TEST_F(BookCopyTest, CopyNowhereOrOverTheBookIsRefused) {
    const BookError nowhere = SaveBookCopy(*book_, scratch_ / "missing/copy.qbook");
    EXPECT_EQ(nowhere.Kind, BookError::CannotOpen);
    EXPECT_EQ(nowhere.Error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(SaveBookCopy(*book_, BookPath()).Kind, BookError::Refused);
    EXPECT_EQ(SaveBookCopy(*book_, scratch_ / "./book.qbook").Kind, BookError::Refused);
    EXPECT_TRUE(VerifyBook(*book_).Agree);
    EXPECT_EQ(Listing(scratch_.Path()),
              (std::vector<std::string>{"book.qbook", "book.qbook.lock", "roster.csv"}));
}
}  // namespace
