#pragma once
// The one rule by which the tool reads an input's number, in a roster cell
// and in calc's NAME=VALUE alike.

#include <string_view>

#include "payrun/Finding.h"
#include "payrun/Problem.h"
#include "payrun/RosterColumns.h"
#include "payrun/RunSettings.h"

// Reads `text` into `value`, the input named `name` (a slot's name, or the
// roster column that feeds it): blanks around the number are ignored, an
// empty text is 0, and anything else must be wholly a number
// (engine/ReadNumber.h). Returns why it is not one, if it is not, as
// "NAME: "TEXT" is not a number", leaving `value` alone.
Problem ReadInputValue(std::string_view name, std::string_view text, double& value);

// Reads a roster's `cell` of the input `column` as ReadInputValue reads it,
// or with `numbers` Spreadsheet also as a spreadsheet shows a number, with
// '$' in HourlyRate, NonTaxableDollars, TaxableDeductions and OtherPay and
// '%' in the four percent inputs. A cell refused only for want of
// Spreadsheet says that --spreadsheet-numbers reads it. `kind`, when
// given, is told which fault a refused cell is: SpreadsheetNumber or
// NotANumber.
Problem ReadRosterInput(const RosterColumn& column, std::string_view cell, NumberCells numbers,
                        double& value, FindingKind* kind = nullptr);
