#pragma once
// What a paid row holds that a payroll clerk wants to see before paying it,
// though nothing stops the run: a week of more hours than a week has, hours
// that earn nothing, a net pay below zero.

#include <string>
#include <vector>

#include "engine/ValueTable.h"

// The hours a week has, which the four hours inputs together cannot pass.
constexpr double HoursInAWeek = 168;

// Appends to `warnings` what is odd about the calculated `values`, each in
// the words that follow "FILE:LINE: warning: ".
void AddPayWarnings(const TValueTable& values, std::vector<std::string>& warnings);
