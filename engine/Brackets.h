#pragma once
// Weekly income tax withholding from the wages left after allowances
// (WithholdingWages), by filing status. Each sets IncomeTax.

#include "engine/ValueTable.h"

void SingleTaxes(TValueTable& V);
void MarriedTaxes(TValueTable& V);
