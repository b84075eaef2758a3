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
}  // namespace

std::string WeekSeal(const WeekContent& week, const std::string& version) {
    const WeekInfo& info = week.Info;
    ContentDigest digest;
    digest.Add(PackCells({"quorvel book week", version, std::to_string(info.Id), info.PayDate,
                          info.Comment, info.GroupColumn ? "=" + *info.GroupColumn : "-",
                          info.Corrects ? std::to_string(*info.Corrects) : "-", week.KeyColumn,
                          PackCells(week.CarriedColumns)}));
    for (const WeekRow& row : week.Rows) digest.Add(RowText(row));
    return DigestHex(digest.Finish());
}
