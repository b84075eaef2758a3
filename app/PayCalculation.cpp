/*
 * Runs one pay calculation: the form is read into V, AskValue collects the values that have no
 * input field, and Calc's results go to the result fields.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "app/FormTransfer.h"
#include "app/QuorvelWindow.h"
#include "engine/Calc.h"
#include "engine/TextRules.h"
#include "engine/ValueTable.h"
#include "platform/InputDialog.h"

void TQuorvelWindow::CmPayCalculation() {
    // Must come first, because the conditions below test the hours just read. A question that is
    // skipped leaves its slot as it was.
    UpdateVariables();
    AskValue(OtherPay, "Other Pay", "Other Pay:");
    if (V[HolidayHours] != 0)
        AskValue(HolidayHoursWorked, "Holiday Hours", "Number of holiday hours worked:");
    if (V[OvertimeHours] != 0)
        AskValue(DoubleTimeHours, "Double Time Hours",
                 "Number overtime hours counted as double time:");
    Calc();
    UpdateScreen(1);
}

void TQuorvelWindow::AskValue(int slot, const char* title, const char* prompt) {
    const std::string prefill = DialogText(V[slot]);
    // Keeps one byte for the terminator: a prefill of 7 characters is cut to 6.
    const std::size_t length = std::min<std::size_t>(prefill.size(), BufferSize - 1);
    std::memcpy(Buffer, prefill.data(), length);
    Buffer[length] = '\0';
    TInputDialog dialog(this, title, prompt, Buffer, BufferSize);
    if (dialog.Execute() == IDOK) V[slot] = ParseValue(Buffer);
}
