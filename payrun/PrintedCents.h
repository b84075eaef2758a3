#pragma once
// An amount in whole cents as the pay report prints it: the report's text
// rule (ReportValueText), which rounds to eight significant digits and then
// cuts to cents ("518.775654" prints as 518.77), read as a number. A total
// of these equals the sum of the printed amounts to the cent.

#include <cstdint>
#include <optional>
#include <string_view>

// The cents of `value` as the report prints an amount; none when the text
// is not a number ("nan", "inf") or its cents do not fit in 64 bits. Most
// values are settled by arithmetic alone; those within a rounding's reach
// of a cent's edge, and those from a million on, by the text itself.
std::optional<std::int64_t> PrintedCents(double value);

// The cents a text of the report's rule stands for: "-12.34", ".05",
// "1234567.9", "123456789." or "1.2345e8"; none for any other text.
std::optional<std::int64_t> CentsOfPrintedText(std::string_view text);
