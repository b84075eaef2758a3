#include "payrun/CommentTemplate.h"

#include "payrun/BankColumns.h"
#include "payrun/MessageText.h"
#include "text/Blanks.h"

namespace {
std::string Position(std::size_t index) { return "at byte " + std::to_string(index + 1); }
}  // namespace

void CommentTemplate::AddLiteral(char c) {
    if (pieces_.empty() || pieces_.back().Placeholder)
        pieces_.push_back({literal_.size(), 0, false, 0, false});
    literal_ += c;
    ++pieces_.back().Length;
}

Problem CommentTemplate::Read(std::string_view text) {
    literal_.clear();
    names_.clear();
    pieces_.clear();
    placeholders_ = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            AddLiteral(c);
            ++i;
        } else if (c == '}') {
            return "\"}\" " + Position(i) + " closes no placeholder (\"}}\" is a brace)";
        } else if (c == '{') {
            const std::size_t end = text.find_first_of("{}", i + 1);
            if (end == std::string_view::npos || text[end] == '{')
                return "\"{\" " + Position(i) +
                       " opens a placeholder that is not closed (\"{{\" is a brace)";
            if (end == i + 1) return "\"{}\" " + Position(i) + " names no column";
            pieces_.push_back({names_.size(), end - i - 1, true, 0, false});
            names_.append(text.substr(i + 1, end - i - 1));
            ++placeholders_;
            i = end;
        } else {
            AddLiteral(c);
        }
    }
    return std::nullopt;
}

std::string_view CommentTemplate::FirstName() const {
    for (const Piece& piece : pieces_)
        if (piece.Placeholder) return std::string_view(names_).substr(piece.Start, piece.Length);
    return {};
}

Problem CommentTemplate::Bind(const std::vector<std::string_view>& names,
                              const std::vector<RosterColumn>& columns) {
    for (Piece& piece : pieces_) {
        if (!piece.Placeholder) continue;
        const std::string_view name = std::string_view(names_).substr(piece.Start, piece.Length);
        if (IsSecretBankColumn(name))
            return "{" + std::string(name) +
                   "} would put a bank detail into the text; only the bank file holds it";
        std::size_t column = 0;
        while (column < names.size() && names[column] != name) ++column;
        if (column == names.size()) return "the roster has no column " + Quoted(name);
        piece.Column = column;
        piece.Trimmed = columns[column].Kind == RosterColumn::Input;
    }
    return std::nullopt;
}

std::vector<std::size_t> CommentTemplate::Columns() const {
    std::vector<std::size_t> columns;
    for (const Piece& piece : pieces_)
        if (piece.Placeholder) columns.push_back(piece.Column);
    return columns;
}

void CommentTemplate::Fill(const std::vector<std::string_view>& cells, std::string& out) const {
    FillPieces(cells, out, nullptr);
}

void CommentTemplate::Fill(const std::vector<std::string_view>& cells, std::string& out,
                           std::vector<Filled>& filled) const {
    filled.clear();
    FillPieces(cells, out, &filled);
}

void CommentTemplate::FillPieces(const std::vector<std::string_view>& cells, std::string& out,
                                 std::vector<Filled>* filled) const {
    out.clear();
    for (const Piece& piece : pieces_) {
        if (!piece.Placeholder) {
            out.append(literal_, piece.Start, piece.Length);
            continue;
        }
        const std::string_view cell =
            piece.Trimmed ? TrimmedCell(cells[piece.Column]) : cells[piece.Column];
        if (filled) filled->push_back({piece.Column, out.size(), cell.size()});
        out.append(cell);
    }
}
