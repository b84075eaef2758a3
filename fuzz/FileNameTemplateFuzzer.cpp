// Any template and any row as one employee's file name (batch --pdf-each,
// --payfile-each): a name the row's cells make has the folders, the "." and
// ".." components and the control bytes of the template's own text, and no
// more. That text shows when every cell is "x", which makes none of them.
// The input is the template, the header's names and then as many cells,
// each ended by a 0xFF byte, which no UTF-8 text holds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "payrun/FileNameTemplate.h"
#include "payrun/RosterColumns.h"

namespace {
constexpr char Separator = '\xff';

void Require(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::string_view> Fields(std::string_view input) {
    std::vector<std::string_view> fields;
    for (std::size_t end; (end = input.find(Separator)) != std::string_view::npos;) {
        fields.push_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    fields.push_back(input);
    return fields;
}

std::vector<std::string_view> Components(std::string_view name) {
    std::vector<std::string_view> components;
    for (std::size_t slash; (slash = name.find('/')) != std::string_view::npos;) {
        components.push_back(name.substr(0, slash));
        name.remove_prefix(slash + 1);
    }
    components.push_back(name);
    return components;
}

std::size_t ControlBytes(std::string_view name) {
    std::size_t count = 0;
    for (const char c : name) count += static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    return count;
}

bool IsDots(std::string_view component) { return component == "." || component == ".."; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> fields =
        Fields({reinterpret_cast<const char*>(data), size});
    const std::size_t count = (fields.size() - 1) / 2;
    std::vector<std::string_view> names;
    std::vector<std::string_view> cells;
    std::vector<RosterColumn> columns;
    names.reserve(count);
    cells.reserve(count);
    columns.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        names.push_back(fields[1 + i]);
        cells.push_back(fields[1 + count + i]);
        columns.push_back({RosterColumn::Carried, -1, std::string(names.back())});
    }

    FileNameTemplate name;
    if (name.Read(fields[0]) || name.Bind(names, columns)) return 0;
    std::string own;
    Require(!name.Fill(names, std::vector<std::string_view>(count, "x"), own));
    std::string made;
    if (name.Fill(names, cells, made)) return 0;

    const std::vector<std::string_view> ownParts = Components(own);
    const std::vector<std::string_view> madeParts = Components(made);
    Require(madeParts.size() == ownParts.size());
    for (std::size_t i = 0; i < madeParts.size(); ++i)
        Require(!IsDots(madeParts[i]) || madeParts[i] == ownParts[i]);
    Require(ControlBytes(made) == ControlBytes(own));
    return 0;
}
