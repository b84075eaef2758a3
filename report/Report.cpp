#include "report/Report.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iterator>

#include "engine/TextRules.h"

namespace {

constexpr int NoValue = -1;

struct ReportLine {
    const char* Caption;
    int Value;        // slot appended to the caption, or NoValue
    int SecondValue;  // slot appended after " / ", or NoValue
};

// Lines 0-15 form the left column, 16-32 the right one, 0.20 in apart. "21.
// Other Pay -" has no blank after its hyphen: the value follows it directly.
constexpr ReportLine Lines[] = {
    {"    Hours Worked", NoValue, NoValue},
    {"", NoValue, NoValue},
    {" 1. Straight Hours - ", StraightHours, NoValue},
    {" 2. Overtime Hours - ", OvertimeHours, NoValue},
    {" 3. Holiday Hours - ", HolidayHours, NoValue},
    {" 4. Vacation/Sick Hours - ", VacationSickHours, NoValue},
    {"", NoValue, NoValue},
    {"    Miscellaneous", NoValue, NoValue},
    {"", NoValue, NoValue},
    {" 5. Hourly Rate - ", HourlyRate, NoValue},
    {" 6. Shift Differential (%) - ", ShiftDifferential, NoValue},
    {" 7. Filing Status [S-1,M-2] - ", FilingStatus, NoValue},
    {" 8. Allowances Claimed - ", Allowances, NoValue},
    {" 9. Non-Taxable Deductions ($/%) - ", NonTaxableDollars, NonTaxablePercent},
    {"10. State/Local Tax Percentage - ", StateTaxPercent, LocalTaxPercent},
    {"11. Taxable Deductions - ", TaxableDeductions, NoValue},
    {"   Taxes Paid", NoValue, NoValue},
    {"", NoValue, NoValue},
    {"12. State Tax - ", StateTax, NoValue},
    {"13. Local Tax - ", LocalTax, NoValue},
    {"14. FICA Tax - ", FicaTax, NoValue},
    {"15. Income Tax - ", IncomeTax, NoValue},
    {"", NoValue, NoValue},
    {"   Compensation", NoValue, NoValue},
    {"", NoValue, NoValue},
    {"16. Straight Pay - ", StraightPay, NoValue},
    {"17. Overtime Pay - ", OvertimePay, NoValue},
    {"18. Holiday Pay - ", HolidayPay, NoValue},
    {"19. Sick/Vacation Pay - ", SickVacationPay, NoValue},
    {"20. Shift Pay - ", ShiftPay, NoValue},
    {"21. Other Pay -", OtherPay, NoValue},
    {"22. Gross Pay - ", GrossPay, NoValue},
    {"23. Net Pay - ", NetPay, NoValue},
};
constexpr int LeftColumnLines = 16;

constexpr const char* Months[] = {"JAN", "FEB", "MAR",  "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEPT", "OCT", "NOV", "DEC"};

std::string LineText(const ReportLine& line, const TValueTable& values) {
    std::string text = line.Caption;
    if (line.Value != NoValue) text += ReportValueText(line.Value, values[line.Value]);
    if (line.SecondValue != NoValue) {
        text += " / ";
        text += ReportValueText(line.SecondValue, values[line.SecondValue]);
    }
    return text;
}

// The buffer's text up to its terminator, never past the buffer's end.
std::string_view CommentText(const TTransferBuffer& buffer) {
    const char* end = std::find(std::begin(buffer.Edit), std::end(buffer.Edit), '\0');
    return std::string_view(buffer.Edit, end - buffer.Edit);
}

}  // namespace

TDate CurrentLocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

std::string ReportDateText(const TDate& date) {
    char digits[16];
    std::string text = date.Day < 10 ? "0" : "";
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), date.Day).ptr);
    text += ' ';
    text += date.Month >= 1 && date.Month <= 12 ? Months[date.Month - 1] : "";
    text += ' ';
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), date.Year).ptr);
    text += ' ';
    return text;
}

void ReportPrint(TDC& dc, const TDate& date, const TValueTable& values,
                 const TTransferBuffer& comment) {
    dc.SaveDC();
    dc.SetMapMode(MM_LOENGLISH);

    dc.Rectangle(10, -10, 800, -40);
    dc.TextOut(20, -15, "Quorvel Report");
    dc.TextOut(675, -15, ReportDateText(date).c_str());

    for (int i = 0; i < static_cast<int>(std::size(Lines)); ++i) {
        const bool left = i < LeftColumnLines;
        const int row = left ? i : i - LeftColumnLines;
        dc.TextOut(left ? 20 : 500, -50 - 20 * row, LineText(Lines[i], values).c_str());
    }

    dc.TextOut(20, -380, "Comment:");
    dc.Rectangle(10, -405, 800, -550);
    int y = -410;
    for (const std::string& line : CommentLines(CommentText(comment))) {
        dc.TextOut(20, y, line.c_str());
        y -= 20;
    }

    dc.RestoreDC(-1);
}
