#pragma once
// How values become text on the form, in the question dialogs and on the
// report. None depends on the locale.

#include <string>

// The form's text for slot 0-24. An input field's (slot 0-12) has at most 7
// characters, the length it is read back by; a result field's at most 9 and
// a minus sign.
std::string FieldText(int slot, double value);
// The prefill of a question's edit box, at most 6 characters.
std::string DialogText(double value);
// The report's text for a value of slot 0-24.
std::string ReportValueText(int slot, double value);
