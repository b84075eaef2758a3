#include "payrun/InputValue.h"

#include <string>

#include "engine/ReadNumber.h"
#include "engine/SpreadsheetNumber.h"
#include "engine/ValueTable.h"
#include "payrun/MessageText.h"
#include "payrun/WayOut.h"
#include "text/Blanks.h"

namespace {
// The unit's mark an input's cell may carry: hours and counts carry none.
NumberUnit UnitOf(int slot) {
    switch (slot) {
        case HourlyRate:
        case NonTaxableDollars:
        case TaxableDeductions:
        case OtherPay:
            return NumberUnit::Dollars;
        case ShiftDifferential:
        case NonTaxablePercent:
        case StateTaxPercent:
        case LocalTaxPercent:
            return NumberUnit::Percent;
        default:
            return NumberUnit::None;
    }
}
}  // namespace

Problem ReadInputValue(std::string_view name, std::string_view text, double& value) {
    const std::string_view number = TrimmedCell(text);
    if (number.empty()) {
        value = 0;
        return std::nullopt;
    }
    if (ReadNumber(number, value)) return std::nullopt;
    return Escaped(name) + ": " + ShownCell(text) + " is not a number";
}

Problem ReadRosterInput(const RosterColumn& column, std::string_view cell, NumberCells numbers,
                        double& value, FindingKind* kind) {
    Problem problem = ReadInputValue(column.Name, cell, value);
    if (kind) *kind = FindingKind::NotANumber;
    double shown = 0;
    if (!problem || !ReadSpreadsheetNumber(cell, UnitOf(column.Slot), shown)) return problem;
    if (numbers == NumberCells::Plain) {
        if (kind) *kind = FindingKind::SpreadsheetNumber;
        return *problem + std::string(CommandWayOut(FindingKind::SpreadsheetNumber));
    }
    value = shown;
    return std::nullopt;
}
