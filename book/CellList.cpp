#include "book/CellList.h"

#include <charconv>

std::string PackCells(const std::vector<std::string>& cells) {
    std::string packed;
    for (const std::string& cell : cells) {
        packed += std::to_string(cell.size());
        packed += ':';
        packed += cell;
    }
    return packed;
}

bool UnpackCells(std::string_view packed, std::vector<std::string>& cells) {
    cells.clear();
    while (!packed.empty()) {
        std::size_t length = 0;
        const auto [end, error] =
            std::from_chars(packed.data(), packed.data() + packed.size(), length);
        if (error != std::errc() || end == packed.data() + packed.size() || *end != ':')
            return false;
        const std::size_t start = static_cast<std::size_t>(end - packed.data()) + 1;
        if (packed.size() - start < length) return false;
        cells.emplace_back(packed.substr(start, length));
        packed.remove_prefix(start + length);
    }
    return true;
}
