#include "payrun/ValueViews.h"

#include "payrun/JsonText.h"

std::string JsonView(const TValueTable& values) {
    std::string json = "{";
    for (int slot = 0; slot < ValueCount; ++slot) {
        if (slot > 0) json += ',';
        json += '"';
        json += ValueIndexName(slot);
        json += "\":";
        AppendJsonNumber(json, values[slot]);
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

void AppendCsvLine(std::string& csv, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) csv += ',';
        AppendCsvCell(csv, cells[i]);
    }
    csv += '\n';
}

namespace {
char* WriteQuotedCell(char* out, std::string_view text) {
    *out++ = '"';
    for (const char c : text) {
        if (c == '"') *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}
}  // namespace

// Copied as it is checked, in one pass: most cells need no quotes.
char* WriteCsvCell(char* out, std::string_view text) {
    char* const start = out;
    for (const char c : text) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return WriteQuotedCell(start, text);
        *out++ = c;
    }
    return out;
}
