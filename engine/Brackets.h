#pragma once
// Weekly income tax withholding from the wages left after allowances
// (WithholdingWages), by filing status. Each sets IncomeTax.

void SingleTaxes();
void MarriedTaxes();
