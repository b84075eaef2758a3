#pragma once
// The form as text: what each of the form's 25 fields would show.

#include <string>

#include "engine/ValueTable.h"

// 25 lines, slots 0 to 24: the slot's name, a tab and the field's text of
// the slot's value.
std::string FormView(const TValueTable& values);
