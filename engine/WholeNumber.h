#pragma once
// The whole-number part of a value used as a code or a count.

#include <optional>

// `value` truncated toward zero, or nothing when it is NaN or its whole-number
// part lies outside the range of int (converting such a value to int directly
// would be undefined).
std::optional<int> WholeNumberPart(double value);
