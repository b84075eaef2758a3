#include "payrun/PayDate.h"

#include <charconv>
#include <cstddef>

#include "bankfile/BankDays.h"
#include "payrun/MessageText.h"
#include "text/CharacterClasses.h"

namespace {
// The number of the `length` digits at `start`, or -1 when any is not a
// digit: from_chars alone would take a sign or fewer digits.
int Digits(std::string_view text, std::size_t start, std::size_t length) {
    for (std::size_t i = start; i < start + length; ++i)
        if (!IsDigit(text[i])) return -1;
    int number = 0;
    std::from_chars(text.data() + start, text.data() + start + length, number);
    return number;
}

bool ReadDate(std::string_view text, TDate& date) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    if (!IsCalendarDay({year, month, day})) return false;
    date = {day, month, year};
    return true;
}
}  // namespace

Problem ReadPayDate(std::string_view text, TDate& date) {
    if (ReadDate(text, date)) return std::nullopt;
    return "--date: " + Quoted(text) + " is not a date (YYYY-MM-DD)";
}

std::string PayDateText(const TDate& date) {
    char text[16];
    auto put = [&text](std::size_t at, std::size_t width, int number) {
        for (std::size_t i = width; i-- > 0; number /= 10)
            text[at + i] = static_cast<char>('0' + number % 10);
    };
    put(0, 4, date.Year);
    text[4] = '-';
    put(5, 2, date.Month);
    text[7] = '-';
    put(8, 2, date.Day);
    return std::string(text, 10);
}
