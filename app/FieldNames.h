#pragma once
// What a screen reader calls each field of the form: the caption beside its
// box on the picture.

#include "app/FormLayout.h"

extern const char* const InputFieldNames[InputFieldCount];
extern const char* const ResultFieldNames[ResultFieldCount];
