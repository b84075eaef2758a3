#include "engine/Brackets.h"

#include <limits>

#include "engine/ValueTable.h"

namespace {

constexpr double Rate15 = 0.15;
constexpr double Rate28 = 0.28;
constexpr double Rate31 = 0.31;
constexpr double Rate36 = 0.36;
constexpr double Rate396 = 0.396;

// One wage range: wages over `Over` and not over `NotOver` withhold `Base`
// plus `Rate` times the excess over `Over`. The bounds are single precision.
struct Bracket {
    float Over;
    float NotOver;
    double Base;
    double Rate;
};

constexpr float NoLimit = std::numeric_limits<float>::infinity();
constexpr int BracketCount = 5;

// The taxed rows; wages not over the first row's lower bound withhold nothing.
constexpr Bracket SingleTable[BracketCount] = {
    {50.0f, 476.0f, 0.0, Rate15},          {476.0f, 999.0f, 63.90, Rate28},
    {999.0f, 2295.0f, 210.34, Rate31},     {2295.0f, 4960.0f, 612.10, Rate36},
    {4960.0f, NoLimit, 1571.50f, Rate396},
};

constexpr Bracket MarriedTable[BracketCount] = {
    {123.0f, 828.0f, 0.0, Rate15},         {828.0f, 1664.0f, 105.75f, Rate28},
    {1664.0f, 2839.0f, 339.83, Rate31},    {2839.0f, 5011.0f, 704.08, Rate36},
    {5011.0f, NoLimit, 1486.00f, Rate396},
};

double Withholding(const Bracket (&table)[BracketCount], double wage) {
    if (!(wage > table[0].Over)) return 0.0;
    int row = 0;
    while (row < BracketCount - 1 && !(wage <= table[row].NotOver)) ++row;
    const Bracket& b = table[row];
    return (wage - b.Over) * b.Rate + b.Base;
}

}  // namespace

void SingleTaxes(TValueTable& V) { V[IncomeTax] = Withholding(SingleTable, V[WithholdingWages]); }

void MarriedTaxes(TValueTable& V) { V[IncomeTax] = Withholding(MarriedTable, V[WithholdingWages]); }
