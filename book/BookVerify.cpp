#include "book/BookVerify.h"

#include <cstdint>
#include <cstring>

#include "book/WeekContent.h"
#include "book/WeekPay.h"
#include "book/WeekSeal.h"

namespace {
// Bit for bit, so that -0 and 0 differ and a NaN kept agrees with itself.
bool SameBits(double a, double b) {
    std::uint64_t bitsA = 0;
    std::uint64_t bitsB = 0;
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}

// The row and value of `week` whose kept value differs from `values`; false when all agree.
bool FirstDifference(const WeekContent& week, const std::vector<TValueTable>& values,
                     BookVerified& verified) {
    for (std::size_t i = 0; i < week.Rows.size(); ++i)
        for (int slot = 0; slot < ValueCount; ++slot)
            if (!SameBits(week.Rows[i].Paid[slot], values[i][slot])) {
                verified.Key = week.Rows[i].Key;
                verified.Value = ValueIndexName(slot);
                return true;
            }
    return false;
}
}  // namespace

bool VerifyWeek(const WeekContent& week, BookVerified& verified) {
    verified.Week = week.Info.Id;
    verified.Agree = false;
    std::vector<TValueTable> values;
    if (!PayWeek(week, values) || values.size() != week.Rows.size()) {
        if (!week.Rows.empty()) verified.Key = week.Rows.front().Key;
        return false;
    }
    if (FirstDifference(week, values, verified)) return false;
    verified.Agree = WeekSeal(week, week.Info.ClosedBy) == week.Info.Seal;
    return verified.Agree;
}

BookVerified VerifyBook(const Book& book) {
    BookVerified verified;
    std::vector<WeekInfo> weeks;
    if ((verified.Error = ReadWeeks(book, weeks))) return verified;
    WeekContent week;
    for (const WeekInfo& info : weeks) {
        if (!info.Closed) continue;
        if ((verified.Error = ReadWeek(book, info.Id, week))) return verified;
        if (!VerifyWeek(week, verified)) return verified;
        verified.Weeks.push_back({info.Id, info.PayDate, info.ClosedBy});
    }
    verified.Week = 0;
    return verified;
}
