#include "payrun/ValueViews.h"

#include <array>
#include <charconv>
#include <cmath>

std::string JsonView(const TValueTable& values) {
    std::string json = "{";
    for (int slot = 0; slot < ValueCount; ++slot) {
        if (slot > 0) json += ',';
        json += '"';
        json += ValueIndexName(slot);
        json += "\":";
        if (!std::isfinite(values[slot])) {
            json += "null";
            continue;
        }
        // The shortest round trip never needs more than 24 characters.
        std::array<char, 32> number;
        json.append(number.data(),
                    std::to_chars(number.data(), number.data() + number.size(), values[slot]).ptr);
    }
    json += "}\n";
    return json;
}

std::string CsvHeader() {
    std::string header;
    for (int slot = 0; slot < ValueCount; ++slot) {
        if (slot > 0) header += ',';
        header += ValueIndexName(slot);
    }
    return header;
}

char* WriteCsvValues(char* out, const TValueTable& values) {
    return FormatLfListTo(out, values.data(), ValueCount, ',');
}

std::string CsvView(const TValueTable& values) {
    std::string csv = CsvHeader() + '\n';
    std::string row(CsvValuesMaxLength, '\0');
    csv.append(row.data(), WriteCsvValues(row.data(), values));
    csv += '\n';
    return csv;
}

bool NeedsCsvQuotes(std::string_view text) {
    for (const char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

void AppendCsvCell(std::string& line, std::string_view text) {
    if (!NeedsCsvQuotes(text)) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}
