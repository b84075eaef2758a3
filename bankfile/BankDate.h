#pragma once
// A calendar day as the bank file dates its entries, and a moment of a day
// as it dates the file itself. Plain numbers, no time zone: the caller says
// which day it is.

#include <tuple>

struct BankDate {
    int Year = 0;
    int Month = 0;  // 1-12
    int Day = 0;    // 1-31
};

struct BankTime {
    BankDate Date;
    int Hour = 0;    // 0-23
    int Minute = 0;  // 0-59
};

inline bool operator<(const BankDate& a, const BankDate& b) {
    return std::tie(a.Year, a.Month, a.Day) < std::tie(b.Year, b.Month, b.Day);
}
inline bool operator==(const BankDate& a, const BankDate& b) {
    return std::tie(a.Year, a.Month, a.Day) == std::tie(b.Year, b.Month, b.Day);
}
