/*
 * Holds the captions as two constant tables looked up by position, so the order of the strings
 * alone ties a caption to its field.
 */
#include "app/FieldNames.h"

// Same order as QVWEWI: index 4, "Hourly rate", names the box at 248, 163.
const char* const InputFieldNames[InputFieldCount] = {
    "Straight hours",
    "Overtime hours",
    "Holiday hours",
    "Vacation/sick hours",
    "Hourly rate",
    "Shift differential percent",
    "Filing status, 1 single, 2 married",
    "Withholding allowances",
    "Non-taxable deductions, dollars",
    "Non-taxable deductions, percent",
    "State tax percent",
    "Local tax percent",
    "Taxable deductions",
};

// Entry k names value slot 13 + k, so "Net pay" at index 11 is slot 24.
const char* const ResultFieldNames[ResultFieldCount] = {
    "State tax",   "Local tax",         "FICA tax",  "Income tax", "Straight pay", "Overtime pay",
    "Holiday pay", "Sick/vacation pay", "Shift pay", "Other pay",  "Gross pay",    "Net pay",
};
