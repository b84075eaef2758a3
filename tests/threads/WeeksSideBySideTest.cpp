// Weeks paid side by side: the calculation, the pay file and the report work
// on the table and the comment they are given, so that threads paying
// different weeks at once each get exactly what one thread alone gets.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/Calc.h"
#include "engine/ValueTable.h"
#include "payfile/PayFileFormat.h"
#include "payfile/PayFileReader.h"
#include "payfile/PayFileWriter.h"
#include "report/CommentBuffer.h"
#include "report/Report.h"
#include "surface/RecordingSurface.h"
#include "tests/fixtures/ExampleWeek.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

constexpr int Weeks = 16;
constexpr int Threads = 8;
constexpr int Rounds = 4;

// Week 0 is the worked example; the others differ in hours, rate, filing
// status and other pay, so that every result slot differs between weeks.
TValueTable Week(int n) {
    TValueTable week = ExampleWeek(1 + n % 2);
    week[StraightHours] += n;
    week[HourlyRate] += 0.25 * n;
    week[OtherPay] = 3.5 * n;
    return week;
}

struct PaidWeek {
    std::string PayFile;  // the pay file's text as composed
    std::string Saved;    // the pay file saved, read back and composed again
    std::string Report;   // every call that drew the report

    bool operator==(const PaidWeek& other) const {
        return PayFile == other.PayFile && Saved == other.Saved && Report == other.Report;
    }
};

PaidWeek Pay(int n, const std::string& path) {
    TValueTable week = Week(n);
    Calc(week);
    TTransferBuffer comment{};
    StoreComment(comment, "Week " + std::to_string(n) + ": night shifts paid as agreed.");
    TRecordingDC dc;
    ReportPrint(dc, TDate{18, 12, 2026}, week, comment);

    PaidWeek paid{ComposePayFile(week), {}, dc.Listing()};
    TValueTable read{};
    if (!WritePayFile(path.c_str(), week) &&
        ReadPayFile(path.c_str(), read).Outcome == PayFileRead::Loaded)
        paid.Saved = ComposePayFile(read);
    return paid;
}

TEST(WeeksSideBySide, EachThreadGetsItsOwnWeeksPayFileAndReport) {
    const ScratchDirectory scratch;
    const auto path = [&](int thread, int week) {
        return scratch /
               ("thread" + std::to_string(thread) + "-week" + std::to_string(week) + ".PT7");
    };
    std::vector<PaidWeek> alone;
    alone.reserve(Weeks);
    for (int n = 0; n < Weeks; ++n) alone.push_back(Pay(n, scratch / "alone.PT7"));
    ASSERT_NE(alone[0].PayFile.find(" 399.588600 "), std::string::npos) << alone[0].PayFile;
    ASSERT_NE(alone[0].Report.find("\"23. Net Pay - 399.58\""), std::string::npos);
    for (int n = 1; n < Weeks; ++n) ASSERT_NE(alone[n].PayFile, alone[0].PayFile) << n;

    // Each thread pays every week, each starting at a week of its own.
    std::vector<std::vector<int>> wrongWeeks(Threads);
    std::atomic<int> waiting{Threads};
    std::vector<std::thread> threads;
    threads.reserve(Threads);
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            --waiting;
            while (waiting > 0) std::this_thread::yield();
            for (int round = 0; round < Rounds; ++round) {
                for (int i = 0; i < Weeks; ++i) {
                    const int n = (t + i) % Weeks;
                    if (!(Pay(n, path(t, n)) == alone[n])) wrongWeeks[t].push_back(n);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < Threads; ++t)
        EXPECT_TRUE(wrongWeeks[t].empty()) << "thread " << t << " got " << wrongWeeks[t].size()
                                           << " weeks wrong, the first week " << wrongWeeks[t][0];
}

}  // namespace
