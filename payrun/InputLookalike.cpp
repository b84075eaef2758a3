#include "payrun/InputLookalike.h"

#include <string>

#include "engine/ValueTable.h"
#include "text/CharacterClasses.h"

namespace {
enum Clue : unsigned {
    Overtime = 1U << 0,
    Holiday = 1U << 1,
    Vacation = 1U << 2,
    Rate = 1U << 3,
    Shift = 1U << 4,
    Filing = 1U << 5,
    Allowance = 1U << 6,
    Deduction = 1U << 7,
    Straight = 1U << 8,
    Double = 1U << 9,
    Hours = 1U << 10,
    Bonus = 1U << 11,
    Tax = 1U << 12,
    State = 1U << 13,
    Local = 1U << 14,
    Percent = 1U << 15,
    PercentSign = 1U << 16,
    // Words that only tell two inputs apart.
    Worked = 1U << 17,
    NonTaxable = 1U << 18,
};

struct ClueWord {
    std::string_view Word;
    Clue Means;
};

constexpr ClueWord ClueWords[] = {
    {"overtime", Overtime},
    {"ot", Overtime},
    {"holiday", Holiday},
    {"vacation", Vacation},
    {"sick", Vacation},
    {"pto", Vacation},
    {"rate", Rate},
    {"wage", Rate},
    {"shift", Shift},
    {"differential", Shift},
    {"filing", Filing},
    {"allowance", Allowance},
    {"allowances", Allowance},
    {"deduction", Deduction},
    {"deductions", Deduction},
    {"straight", Straight},
    {"regular", Straight},
    {"double", Double},
    {"doubletime", Double},
    {"hours", Hours},
    {"hrs", Hours},
    {"bonus", Bonus},
    {"tips", Bonus},
    {"tax", Tax},
    {"state", State},
    {"local", Local},
    {"percent", Percent},
    {"pct", Percent},
    {"worked", Worked},
    {"non", NonTaxable},
    {"nontaxable", NonTaxable},
    {"pretax", NonTaxable},
};

bool IsWordByte(char c) {
    return IsLetter(c) || IsDigit(c) || static_cast<unsigned char>(c) > 0x7F;
}
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// Whether a word ends between `name[i - 1]` and `name[i]`, both word bytes.
bool WordBreak(std::string_view name, std::size_t i) {
    const char before = name[i - 1];
    const char at = name[i];
    if (IsDigit(before) != IsDigit(at)) return true;
    if (IsLower(before) && IsUpper(at)) return true;
    return IsUpper(before) && IsUpper(at) && i + 1 < name.size() && IsLower(name[i + 1]);
}

unsigned WordClue(const std::string& word) {
    for (const ClueWord& clue : ClueWords)
        if (clue.Word == word) return clue.Means;
    return 0;
}

unsigned Clues(std::string_view name) {
    unsigned clues = 0;
    std::string word;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const bool inWord = i < name.size() && IsWordByte(name[i]);
        if (!word.empty() && (!inWord || WordBreak(name, i))) {
            clues |= WordClue(word);
            word.clear();
        }
        if (inWord) word += static_cast<char>(AsciiLower(name[i]));
        if (i < name.size() && name[i] == '%') clues |= PercentSign;
    }
    return clues;
}

// The most telling words first: "Shift Rate" is the differential, "OT
// Hours" overtime, "Holiday Bonus" other pay.
int InputOfClues(unsigned clues) {
    const auto has = [clues](unsigned clue) { return (clues & clue) != 0; };
    if (has(Tax) && has(State)) return StateTaxPercent;
    if (has(Tax) && has(Local)) return LocalTaxPercent;
    if (has(Filing)) return FilingStatus;
    if (has(Allowance)) return Allowances;
    if (has(Deduction)) {
        if (has(Percent | PercentSign)) return NonTaxablePercent;
        return has(NonTaxable) ? NonTaxableDollars : TaxableDeductions;
    }
    // A bonus is money whatever it is for: "Holiday Bonus" is other pay.
    if (has(Bonus)) return OtherPay;
    if (has(Shift)) return ShiftDifferential;
    if (has(Double)) return DoubleTimeHours;
    if (has(Overtime)) return OvertimeHours;
    if (has(Holiday)) return has(Worked) ? HolidayHoursWorked : HolidayHours;
    if (has(Vacation)) return VacationSickHours;
    if (has(Rate)) return HourlyRate;
    if (has(Straight | Hours)) return StraightHours;
    if (has(Tax) && has(Percent)) return StateTaxPercent;
    if (has(PercentSign)) return NonTaxablePercent;
    return -1;
}
}  // namespace

int LookalikeInput(std::string_view name) { return InputOfClues(Clues(name)); }
