#pragma once
// The results' amounts as the pay report prints them: the text of
// ReportValueText, byte for byte, written in place without building it.
// The cents come from PrintedCents' arithmetic and their digits eight at a
// time, as the six-decimal writer writes its own; a value the arithmetic
// leaves to the text takes the text rule.

#include <cstddef>

// The most bytes the writers below write: a minus sign and nine characters
// ("-1.23456e8").
constexpr std::size_t PrintedTextMaxLength = 10;

// Writes ReportValueText(slot, value) at `out`, which has room for
// PrintedTextMaxLength bytes; returns the end.
char* WritePrintedText(char* out, int slot, double value);

// Writes the same text as a JSON number, as AppendJsonPrinted has it, the
// same way.
char* WritePrintedJson(char* out, int slot, double value);
