#pragma once
// A comment for every row of a roster (batch --comment): literal text with
// {Column} placeholders, each filled with the row's cell of that column;
// "{{" and "}}" stand for braces. It is read once, bound once to the
// roster's header, and then filled for each row in one pass.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "payrun/Problem.h"
#include "payrun/RosterColumns.h"

class CommentTemplate {
  public:
    // Reads `text` into literal pieces and placeholders. Returns why it
    // cannot be read, if it cannot: a brace without its partner, or a
    // placeholder naming nothing.
    Problem Read(std::string_view text);

    bool HasPlaceholders() const { return placeholders_ > 0; }
    // The text with its braces undoubled; with no placeholders, the comment.
    const std::string& Literal() const { return literal_; }
    // The column the first placeholder names, if there is one.
    std::string_view FirstName() const;

    // Gives each placeholder the column of `names` it names; an input
    // column's cell will be filled trimmed of blanks, as it is read.
    // `columns` are those of the header `names`. Returns the problem naming
    // the first placeholder that names no column.
    Problem Bind(const std::vector<std::string_view>& names,
                 const std::vector<RosterColumn>& columns);

    // After Bind: the columns its placeholders name, in its order.
    std::vector<std::size_t> Columns() const;

    // After Bind: the comment of the row of `cells`, written into `out`.
    void Fill(const std::vector<std::string_view>& cells, std::string& out) const;

    // Where a placeholder's cell went in a filled text: its column and its
    // bytes' place.
    struct Filled {
        std::size_t Column;
        std::size_t Start;
        std::size_t Length;
    };
    // Fill, also saying in `filled` (cleared first) where each cell went.
    void Fill(const std::vector<std::string_view>& cells, std::string& out,
              std::vector<Filled>& filled) const;

  private:
    struct Piece {
        std::size_t Start;  // in literal_, or in names_ for a placeholder
        std::size_t Length;
        bool Placeholder;
        std::size_t Column;  // a bound placeholder's column
        bool Trimmed;        // an input column's cell, whose blanks are no part of it
    };

    void AddLiteral(char c);
    void FillPieces(const std::vector<std::string_view>& cells, std::string& out,
                    std::vector<Filled>* filled) const;

    std::string literal_;
    std::string names_;
    std::vector<Piece> pieces_;
    std::size_t placeholders_ = 0;
};
