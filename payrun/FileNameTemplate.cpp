#include "payrun/FileNameTemplate.h"

#include <algorithm>

#include "payrun/MessageText.h"
#include "payrun/TextCells.h"
#include "text/Utf8.h"

namespace {
bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// The problem of a cell as a part of a name, if it has one.
Problem CellProblem(std::string_view cell) {
    if (cell.empty()) return "an empty cell cannot name a file";
    if (cell.find('/') != std::string_view::npos)
        return ShownCell(cell) + " holds \"/\", which would name a folder";
    if (std::any_of(cell.begin(), cell.end(), IsControlByte))
        return ShownCell(cell) + " holds a control character, which no file name may";
    if (!IsUtf8(cell)) return NotUtf8Text(cell);
    return std::nullopt;
}

// The component of `name` around the byte at `at`.
std::string_view ComponentAt(std::string_view name, std::size_t at) {
    const std::size_t slash = name.rfind('/', at);
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t end = std::min(name.find('/', at), name.size());
    return name.substr(start, end - start);
}
}  // namespace

Problem FileNameTemplate::Read(std::string_view text) {
    if (Problem problem = template_.Read(text)) return problem;
    if (!template_.HasPlaceholders())
        return "the template has no {Column} placeholder, so every row would get the same name";
    if (text.back() == '/') return "the template ends in \"/\", which names a folder";
    return std::nullopt;
}

Problem FileNameTemplate::Bind(const std::vector<std::string_view>& names,
                               const std::vector<RosterColumn>& columns) {
    return template_.Bind(names, columns);
}

Problem FileNameTemplate::Fill(const std::vector<std::string_view>& names,
                               const std::vector<std::string_view>& cells, std::string& out) {
    template_.Fill(cells, out, filled_);
    for (const CommentTemplate::Filled& cell : filled_) {
        const std::string_view value = std::string_view(out).substr(cell.Start, cell.Length);
        Problem problem = CellProblem(value);
        if (!problem) {
            const std::string_view component = ComponentAt(out, cell.Start);
            if (component == "." || component == "..")
                problem = "the name " + Quoted(out) + " has " + Quoted(component) +
                          " as a folder, which no cell may make";
        }
        if (problem) return Escaped(names[cell.Column]) + ": " + *problem;
    }
    return std::nullopt;
}
