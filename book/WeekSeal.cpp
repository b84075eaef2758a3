#include "book/WeekSeal.h"

#include <cstdint>
#include <cstring>

#include "book/CellList.h"
#include "fileio/ContentDigest.h"

namespace {
std::string Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return std::to_string(bits);
}

std::string RowText(const WeekRow& row) {
    std::vector<std::string> parts{row.Key, PackCells(row.Cells), row.Comment};
    for (const std::optional<double>& input : row.Inputs)
        parts.push_back(input ? Bits(*input) : "-");
    for (const double value : row.Paid) parts.push_back(Bits(value));
    return PackCells(parts);
}

std::string Hex(const Digest& digest) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}
}  // namespace

std::string WeekSeal(const WeekContent& week, const std::string& version) {
    const WeekInfo& info = week.Info;
    ContentDigest digest;
    digest.Add(PackCells({"quorvel book week", version, std::to_string(info.Id), info.PayDate,
                          info.Comment, info.GroupColumn ? "=" + *info.GroupColumn : "-",
                          info.Corrects ? std::to_string(*info.Corrects) : "-", week.KeyColumn,
                          PackCells(week.CarriedColumns)}));
    for (const WeekRow& row : week.Rows) digest.Add(RowText(row));
    return Hex(digest.Finish());
}
