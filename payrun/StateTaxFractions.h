#pragma once
// A StateTaxPercent written as a fraction: 3.07 % formatted as a number in
// a spreadsheet exports as 0.03. A rate between 0 and 1 is warned of where
// every non-zero StateTaxPercent of the roster is below 1, or where it is
// below a tenth of the median of the non-zero ones. LocalTaxPercent is left
// alone, as rates below 1 % are common there.
//
// The rule needs the whole column, so it is told every paid row and gives
// its warnings after the last: it keeps each non-zero rate (8 bytes a row)
// and the line of each rate below 1.

#include <vector>

#include "engine/ValueTable.h"
#include "payrun/Finding.h"

class StateTaxFractions {
  public:
    // The row at `line`, as paid.
    void Add(long line, const TValueTable& values);
    // After the last row: a warning for each row whose rate looks like a
    // fraction, in roster order, about the roster's `column`.
    std::vector<Finding> Warnings(int column = -1);

  private:
    struct Candidate {
        long Line;
        double Rate;
    };
    double Median();

    std::vector<double> rates_;  // the non-zero ones
    std::vector<Candidate> belowOne_;
    bool allBelowOne_ = true;
};
