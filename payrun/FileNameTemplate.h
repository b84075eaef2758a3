#pragma once
// The name of one employee's file (batch --pdf-each, --payfile-each): a
// template whose {Column} placeholders are the row's cells, read as the
// comment's are (payrun/CommentTemplate.h). A cell fills part of one
// component of the name and nothing more: it may not be empty, hold '/',
// NUL or any other control byte, be other than UTF-8 text, or make a component "." or "..", which
// would name a folder instead of a file. Folders the template names are
// the user's; a cell never reaches outside them.

#include <string>
#include <string_view>
#include <vector>

#include "payrun/CommentTemplate.h"
#include "payrun/Problem.h"
#include "payrun/RosterColumns.h"

class FileNameTemplate {
  public:
    // Reads `text`. Returns why it cannot name a file per row: a brace
    // without its partner, no placeholder (every row would get the one
    // name), or a name ending in '/'.
    Problem Read(std::string_view text);

    // Gives each placeholder its column of the header `names`, whose
    // columns are `columns`. Returns the problem naming the first
    // placeholder that names no column.
    Problem Bind(const std::vector<std::string_view>& names,
                 const std::vector<RosterColumn>& columns);

    // After Bind: the name of the row of `cells` into `out`, or why a cell
    // of the header `names` cannot make it.
    Problem Fill(const std::vector<std::string_view>& names,
                 const std::vector<std::string_view>& cells, std::string& out);

  private:
    CommentTemplate template_;
    std::vector<CommentTemplate::Filled> filled_;  // kept so that rows reuse its room
};
