#include "payrun/ResultsWriter.h"

#include <algorithm>
#include <cstring>

#include "payfile/LfNumber.h"
#include "payrun/BankColumns.h"
#include "payrun/JsonText.h"
#include "payrun/MessageText.h"
#include "payrun/PrintedText.h"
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
            if (columns[i].Kind == RosterColumn::Carried && !IsBankColumn(names[i]))
                fields_.push_back({static_cast<int>(i), -1, std::string(names[i]), {}});
        for (int slot = 0; slot < ValueCount; ++slot)
            fields_.push_back({-1, slot, ValueIndexName(slot), {}});
        return std::nullopt;
    }
    for (const std::string& name : layout_.Columns) {
        if (IsBankColumn(name))
            return "--columns names " + Quoted(name) +
                   ", a bank detail, which only the bank file holds";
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
    } else {
        for (Field& field : fields_) {
            field.Key = &field == &fields_.front() ? "{" : ",";
            if (!AppendJsonString(field.Key, field.Name)) return NotUtf8Name(field.Name);
            field.Key += ':';
            field.KeyLength = field.Key.size();
            if (field.Key.size() < KeyCopy) field.Key.resize(KeyCopy);
        }
    }
    // The line's end, JSON's closing brace, and the bytes a key's copy
    // writes beyond it.
    valuesRoom_ = 2 + KeyCopy;
    for (const Field& field : fields_)
        valuesRoom_ += field.Key.size() + 1 + (field.Cell >= 0 ? 0 : ValueRoom());
    return std::nullopt;
}

// The most bytes a value's text takes.
std::size_t ResultsWriter::ValueRoom() const {
    if (layout_.Amounts == AmountStyle::Printed) return PrintedTextMaxLength;
    return layout_.Format == ResultsFormat::Csv ? LfMaxLength : JsonNumberMaxLength;
}

Problem ResultsWriter::Write(OutputBuffer& out, const std::vector<std::string_view>& cells,
                             const TValueTable& values) {
    if (plain_) {
        WritePlain(out, cells, values);
        return std::nullopt;
    }
    const bool csv = layout_.Format == ResultsFormat::Csv;
    std::size_t room = valuesRoom_;
    for (const std::size_t cell : carriedCells_)
        room += csv ? CsvCellMaxLength(cells[cell]) : JsonStringMaxLength(cells[cell]);
    // The line only grows, so that a row is written without filling it first.
    if (line_.size() < room) line_.resize(room);
    char* end = line_.data();
    if (csv) {
        end = WriteCsv(end, cells, values);
    } else if (Problem problem = WriteJson(end, cells, values)) {
        return problem;
    }
    out.Append(std::string_view(line_.data(), static_cast<std::size_t>(end - line_.data())));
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

char* ResultsWriter::WriteCsv(char* place, const std::vector<std::string_view>& cells,
                              const TValueTable& values) const {
    const bool printed = layout_.Amounts == AmountStyle::Printed;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        if (i > 0) *place++ = ',';
        if (field.Cell >= 0)
            place = WriteCsvCell(place, cells[static_cast<std::size_t>(field.Cell)]);
        else if (printed)
            place = WritePrintedText(place, field.Slot, values[field.Slot]);
        else
            place = FormatLfTo(place, values[field.Slot]);
    }
    *place++ = '\n';
    return place;
}

Problem ResultsWriter::WriteJson(char*& place, const std::vector<std::string_view>& cells,
                                 const TValueTable& values) {
    const bool printed = layout_.Amounts == AmountStyle::Printed;
    for (const Field& field : fields_) {
        // Most keys are copied in one move of KeyCopy bytes, the padding
        // after them written over by what follows.
        if (field.Key.size() == KeyCopy)
            std::memcpy(place, field.Key.data(), KeyCopy);
        else
            std::copy(field.Key.begin(), field.Key.end(), place);
        place += field.KeyLength;
        if (field.Cell >= 0) {
            const std::string_view cell = cells[static_cast<std::size_t>(field.Cell)];
            cellText_.clear();
            if (!AppendJsonString(cellText_, cell)) {
                failedColumn_ = field.Cell;
                return NotUtf8Cell(field.Name, cell);
            }
            place = std::copy(cellText_.begin(), cellText_.end(), place);
        } else if (printed) {
            place = WritePrintedJson(place, field.Slot, values[field.Slot]);
        } else {
            place = WriteJsonNumber(place, values[field.Slot]);
        }
    }
    *place++ = '}';
    *place++ = '\n';
    return std::nullopt;
}
