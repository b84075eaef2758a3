#pragma once
// One roster row paid: its input cells read into a fresh value table, as
// calc NAME=VALUE ... would start, the table calculated and its report's
// comment chosen.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ValueTable.h"
#include "payrun/CommentTemplate.h"
#include "payrun/Finding.h"
#include "payrun/Problem.h"
#include "payrun/RosterColumns.h"
#include "payrun/RunSettings.h"
#include "report/CommentBuffer.h"

class RosterRow {
  public:
    // `columns` is the header's, and outlives the row. The settings'
    // comment is the report's for rows without a Comment cell of their own,
    // a template of the row's cells; with `withComment` false no report is
    // drawn, and no comment is kept. Input cells are read as the settings'
    // Numbers say.
    RosterRow(const std::vector<RosterColumn>& columns, const RunSettings& settings,
              bool withComment);

    // Reads the comment's template against the header's `names`, once the
    // columns are read. Returns why it cannot fill any row, if it cannot.
    Problem ReadCommentTemplate(const std::vector<std::string_view>& names);

    // Pays the row of `cells`, or says why it cannot be paid, in the words
    // that follow "FILE:LINE: ".
    Problem Pay(const std::vector<std::string_view>& cells);
    // Pays the row as Pay does but goes on past a bad cell: every problem,
    // in column order, goes to `problems`, which is cleared first, with its
    // column and kind but no line. The row is paid when none is found, or
    // none but cells of its comment that are not UTF-8 text.
    void PayListing(const std::vector<std::string_view>& cells, std::vector<Finding>& problems);

    // The roster column of the problem Pay gave last, -1 when it is about
    // the row as a whole (or there is none).
    int ProblemColumn() const { return problems_.empty() ? -1 : problems_.front().Column; }

    // The row paid last.
    const TValueTable& Values() const { return values_; }
    const TTransferBuffer& Comment() const { return comment_; }

  private:
    // The row's comment, from its Comment cell at `commentColumn` when it
    // has one (`comment`) or else from the template, kept for its report;
    // or its problem, added to `problems`.
    void TakeComment(const std::vector<std::string_view>& cells, std::string_view comment,
                     int commentColumn, std::vector<Finding>& problems);

    const std::vector<RosterColumn>& columns_;
    std::vector<std::string> names_;  // the header's, for a comment's cell that is not text
    std::string defaultComment_;
    NumberCells numbers_;
    CommentTemplate commentTemplate_;
    bool withComment_;
    std::string commentText_;  // the row's comment, kept so that rows reuse its room
    std::vector<CommentTemplate::Filled> filled_;
    std::vector<Finding> problems_;
    int problemColumn_ = -1;
    TValueTable values_{};
    TTransferBuffer comment_{};
};

// Whether every cell of a row is empty or blank, as a spreadsheet's empty
// row is: such a row is skipped like an empty line.
bool IsBlankRow(const std::vector<std::string_view>& cells);
