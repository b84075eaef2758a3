#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <sstream>

#include "BookFixture.h"
#include "book/BookVerify.h"
#include "book/EmployeeImport.h"
#include "book/WeekClose.h"
#include "book/WeekContent.h"
#include "book/WeekMaking.h"
#include "engine/ValueTable.h"
#include "tests/fixtures/Files.h"

namespace {
void Tell(int fd, const std::string& line) { (void)!write(fd, line.data(), line.size()); }

// Makes weeks, edits each three times and closes it, telling each change
// once its commit has returned, until it is killed.
[[noreturn]] void Writer(const std::string& path, int told) {
    BookOpening opened = OpenBook(path, BookAccess::Write);
    if (!opened.Opened || !opened.Opened->Writable()) _exit(3);
    Book& book = *opened.Opened;
    for (int n = 0;; ++n) {
        NewWeek week;
        week.PayDate = "2027-01-01";
        const WeekMade made = MakeWeek(book, week);
        if (made.Error) _exit(4);
        for (int k = 1; k <= 3; ++k) {
            if (EditWeekInput(book, made.Id, "1001", StraightHours, 30 + k)) _exit(5);
            Tell(told, "e " + std::to_string(made.Id) + " " + std::to_string(30 + k) + "\n");
        }
        if (CloseWeek(book, made.Id, false, "1.1").Error) _exit(6);
        Tell(told, "c " + std::to_string(made.Id) + "\n");
    }
}

struct LastTold {
    std::int64_t EditedWeek = 0;
    double Hours = 0;
    std::int64_t ClosedWeek = 0;
};

LastTold ReadTold(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
    LastTold last;
    std::istringstream lines(text);
    std::string kind;
    while (lines >> kind) {
        if (kind == "e")
            lines >> last.EditedWeek >> last.Hours;
        else
            lines >> last.ClosedWeek;
    }
    return last;
}

TEST_F(BookFixture, KilledWriterNeverLeavesADamagedBookNorLosesAToldEdit) {
    book_.reset();
    std::mt19937 random(42);
    for (int round = 0; round < 200; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            Writer(BookPath(), pipeFds[1]);
        }
        close(pipeFds[1]);
        usleep(std::uniform_int_distribution<int>(0, 15000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped with " << WEXITSTATUS(status);
        const LastTold last = ReadTold(pipeFds[0]);
        close(pipeFds[0]);
        ASSERT_EQ(RawValue(BookPath(), "PRAGMA integrity_check"), "ok") << "round " << round;
        const BookOpening opened = OpenBook(BookPath(), BookAccess::Read);
        ASSERT_TRUE(opened.Opened);
        if (last.EditedWeek) {
            WeekContent week;
            ASSERT_FALSE(ReadWeek(*opened.Opened, last.EditedWeek, week));
            EXPECT_GE(*week.Rows[0].Inputs[0], last.Hours) << "round " << round;
        }
        if (last.ClosedWeek) {
            WeekInfo info;
            ASSERT_FALSE(ReadWeekInfo(*opened.Opened, last.ClosedWeek, info));
            EXPECT_TRUE(info.Closed);
        }
        ASSERT_TRUE(VerifyBook(*opened.Opened).Agree) << "round " << round;
    }
}

TEST_F(BookFixture, FullDiskFailsTheImportAndLeavesTheBookAsItWas) {
    std::string roster = "Id,Name,StraightHours,HourlyRate\n";
    for (int i = 0; i < 5000; ++i)
        roster += std::to_string(20000 + i) + ",Someone with a long enough name,40,20\n";
    WriteBytes(scratch_ / "many.csv", roster);
    book_.reset();
    struct stat before {};
    ASSERT_EQ(stat(BookPath().c_str(), &before), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(before.st_size) + 8192,
                           static_cast<rlim_t>(before.st_size) + 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        BookOpening opened = OpenBook(BookPath(), BookAccess::Write);
        if (!opened.Opened) _exit(3);
        ImportChoices choices;
        choices.KeyColumn = "Id";
        const EmployeeImport imported =
            ImportEmployees(*opened.Opened, scratch_ / "many.csv", choices);
        _exit(imported.Error.Kind == BookError::DiskFull ? 0 : 10 + imported.Error.Kind);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(RawValue(BookPath(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(RawValue(BookPath(), "SELECT count(*) FROM employees"), "3");
}
}  // namespace
