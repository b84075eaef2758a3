#pragma once
// The form as text: what each of the form's 25 fields would show.

#include <string>

// 25 lines, slots 0 to 24: the slot's name, a tab and FieldText of V[slot].
std::string FormView();
