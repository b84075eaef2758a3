#include "payrun/ResultsWriter.h"

#include <algorithm>
#include <array>

#include "engine/TextRules.h"
#include "payfile/LfNumber.h"
#include "payrun/JsonText.h"
#include "payrun/MessageText.h"
#include "payrun/TextCells.h"
#include "payrun/ValueViews.h"

namespace {
// The column of `names` called `name` and of the kind `kind`, or -1.
int ColumnNamed(const std::vector<std::string_view>& names,
                const std::vector<RosterColumn>& columns, const std::string& name,
                enum RosterColumn::Kind kind) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (columns[i].Kind == kind && names[i] == name) return static_cast<int>(i);
    return -1;
}

// Why `name`, no column of the results, may have been given.
std::string NoResultsColumn(const std::vector<std::string_view>& names,
                            const std::vector<RosterColumn>& columns, const std::string& name) {
    std::string problem = "--columns names " + Quoted(name) +
                          ", which is neither a carried column of the roster nor a value's name";
    if (const int input = ColumnNamed(names, columns, name, RosterColumn::Input); input >= 0)
        problem += std::string("; the column feeds ") + ValueIndexName(columns[input].Slot) +
                   ", which the results name so";
    else if (ColumnNamed(names, columns, name, RosterColumn::Comment) >= 0)
        problem += "; the Comment column is the report's, never a result";
    return problem;
}
}  // namespace

ResultsWriter::ResultsWriter(const ResultsLayout& layout)
    : layout_(layout),
      plain_(layout.Format == ResultsFormat::Csv && layout.Amounts == AmountStyle::Exact &&
             layout.Columns.empty()) {}

Problem ResultsWriter::Choose(const std::vector<std::string_view>& names,
                              const std::vector<RosterColumn>& columns) {
    fields_.clear();
    if (layout_.Columns.empty()) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (columns[i].Kind == RosterColumn::Carried)
                fields_.push_back({static_cast<int>(i), -1, std::string(names[i]), {}});
        for (int slot = 0; slot < ValueCount; ++slot)
            fields_.push_back({-1, slot, ValueIndexName(slot), {}});
        return std::nullopt;
    }
    for (const std::string& name : layout_.Columns) {
        const int cell = ColumnNamed(names, columns, name, RosterColumn::Carried);
        const int slot = ValueIndexFromName(name);
        if (cell >= 0 && slot >= 0)
            return "--columns names " + Quoted(name) +
                   ", which is both a carried column and a value's name";
        if (cell < 0 && slot < 0) return NoResultsColumn(names, columns, name);
        fields_.push_back({cell, slot, name, {}});
    }
    return std::nullopt;
}

Problem ResultsWriter::Bind(const std::vector<std::string_view>& names,
                            const std::vector<RosterColumn>& columns) {
    if (Problem problem = Choose(names, columns)) return problem;
    carriedCells_.clear();
    header_.clear();
    for (const Field& field : fields_) {
        if (field.Cell >= 0) carriedCells_.push_back(static_cast<std::size_t>(field.Cell));
        if (layout_.Format == ResultsFormat::Csv) {
            // A carried column's name may be empty.
            if (&field != &fields_.front()) header_ += ',';
            AppendCsvCell(header_, field.Name);
        }
    }
    if (layout_.Format == ResultsFormat::Csv) {
        header_ += '\n';
        return std::nullopt;
    }
    for (Field& field : fields_) {
        if (!AppendJsonString(field.Key, field.Name)) return NotUtf8Name(field.Name);
        field.Key += ':';
    }
    return std::nullopt;
}

Problem ResultsWriter::Write(OutputBuffer& out, const std::vector<std::string_view>& cells,
                             const TValueTable& values) {
    if (plain_) {
        WritePlain(out, cells, values);
        return std::nullopt;
    }
    line_.clear();
    if (layout_.Format == ResultsFormat::Csv) {
        AppendCsv(cells, values);
    } else if (Problem problem = AppendJson(cells, values)) {
        return problem;
    }
    out.Append(line_);
    return std::nullopt;
}

// The whole row straight into the buffer, in one place when it fits there;
// else cell by cell, a carried cell longer than the buffer through a string.
void ResultsWriter::WritePlain(OutputBuffer& out, const std::vector<std::string_view>& cells,
                               const TValueTable& values) {
    std::size_t room = CsvValuesMaxLength + 1;
    for (const std::size_t cell : carriedCells_) room += CsvCellMaxLength(cells[cell]) + 1;
    char* place = nullptr;
    if (room <= OutputBuffer::Capacity) {
        place = out.Room(room);
        for (const std::size_t cell : carriedCells_) {
            place = WriteCsvCell(place, cells[cell]);
            *place++ = ',';
        }
    } else {
        for (const std::size_t cell : carriedCells_) {
            line_.clear();
            AppendCsvCell(line_, cells[cell]);
            line_ += ',';
            out.Append(line_);
        }
        place = out.Room(CsvValuesMaxLength + 1);
    }
    place = WriteCsvValues(place, values);
    *place++ = '\n';
    out.Advance(place);
}

void ResultsWriter::AppendCsv(const std::vector<std::string_view>& cells,
                              const TValueTable& values) {
    std::array<char, LfMaxLength> number;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        if (i > 0) line_ += ',';
        if (field.Cell >= 0)
            AppendCsvCell(line_, cells[static_cast<std::size_t>(field.Cell)]);
        else if (layout_.Amounts == AmountStyle::Printed)
            line_ += ReportValueText(field.Slot, values[field.Slot]);
        else
            line_.append(number.data(), FormatLfTo(number.data(), values[field.Slot]));
    }
    line_ += '\n';
}

Problem ResultsWriter::AppendJson(const std::vector<std::string_view>& cells,
                                  const TValueTable& values) {
    line_ += '{';
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        if (i > 0) line_ += ',';
        line_ += field.Key;
        if (field.Cell >= 0) {
            const std::string_view cell = cells[static_cast<std::size_t>(field.Cell)];
            if (!AppendJsonString(line_, cell)) {
                failedColumn_ = field.Cell;
                return NotUtf8Cell(field.Name, cell);
            }
        } else if (layout_.Amounts == AmountStyle::Printed) {
            AppendJsonPrinted(line_, ReportValueText(field.Slot, values[field.Slot]));
        } else {
            AppendJsonNumber(line_, values[field.Slot]);
        }
    }
    line_ += "}\n";
    return std::nullopt;
}
