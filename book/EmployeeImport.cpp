#include "book/EmployeeImport.h"

#include <fcntl.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "book/BookSchema.h"
#include "book/CellList.h"
#include "book/LoggedCells.h"
#include "book/SqlStatement.h"
#include "fileio/FileDescriptor.h"
#include "payrun/MessageText.h"
#include "payrun/RosterColumns.h"
#include "payrun/RosterReader.h"
#include "payrun/RosterRow.h"
#include "text/Blanks.h"

namespace {
struct Standing {
    std::string Key;
    std::string Name;
    std::string Dept;
    std::vector<std::string> Cells;  // by the book's carried columns
    std::array<double, StandingInputCount> Inputs{};
    bool Active = true;
};

bool operator==(const Standing& a, const Standing& b) {
    return a.Name == b.Name && a.Dept == b.Dept && a.Cells == b.Cells && a.Inputs == b.Inputs &&
           a.Active == b.Active;
}

struct RosterLayout {
    int Key = -1;
    std::vector<int> Carried;  // the roster column of each of the book's carried columns, or -1
    int Name = -1;
    int Dept = -1;
};

std::string StandingColumns() {
    std::string sql;
    for (const int slot : StandingInputSlots) sql += ", " + InputColumn(slot);
    return sql;
}

BookError Refused(std::string what) { return BookError{BookError::Refused, std::move(what), {}}; }

// The book's layout after this roster, and where each of its columns is.
BookError Layout(Book& book, const std::vector<RosterColumn>& columns, const std::string& key,
                 RosterLayout& layout, std::vector<std::string>& carried) {
    bool first = true;
    {
        SqlStatement count(book.Db(), "SELECT count(*) FROM employees");
        if (count.Step() == SQLITE_ROW) first = count.Int(0) == 0;
    }
    if (!first && key != book.KeyColumn())
        return Refused("the book's employees are keyed by " + book.KeyColumn());
    carried = first ? std::vector<std::string>{} : book.CarriedColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].Kind != RosterColumn::Carried) continue;
        const std::string& name = columns[i].Name;
        if (name == key)
            layout.Key = static_cast<int>(i);
        else if (std::find(carried.begin(), carried.end(), name) == carried.end())
            carried.push_back(name);
        if (name == "Name") layout.Name = static_cast<int>(i);
        if (name == "Dept" || name == "Department") layout.Dept = static_cast<int>(i);
    }
    if (layout.Key < 0) return BookError{BookError::Refused, "no carried column " + key, {}};
    for (const std::string& name : carried) {
        int at = -1;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].Kind == RosterColumn::Carried && columns[i].Name == name)
                at = static_cast<int>(i);
        layout.Carried.push_back(at);
    }
    SqlStatement update(book.Db(), "UPDATE company SET key_column = ?, carried_columns = ?");
    update.BindText(1, key);
    update.BindBlob(2, PackCells(carried));
    const int result = update.Run();
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}

std::optional<Standing> Existing(Book& book, const std::string& key, std::size_t carriedCount) {
    SqlStatement query(book.Db(), "SELECT name, dept, cells, active" + StandingColumns() +
                                      " FROM employees WHERE key = ?");
    query.BindText(1, key);
    if (query.Step() != SQLITE_ROW) return std::nullopt;
    Standing standing;
    standing.Key = key;
    standing.Name = query.Text(0);
    standing.Dept = query.Text(1);
    UnpackCells(query.TextView(2), standing.Cells);
    standing.Cells.resize(carriedCount);
    standing.Active = query.Int(3) != 0;
    for (int i = 0; i < StandingInputCount; ++i) standing.Inputs[i] = query.Real(4 + i);
    return standing;
}

BookError Store(Book& book, const Standing& standing, bool isNew) {
    std::string sql;
    if (isNew) {
        sql = "INSERT INTO employees(name, dept, cells, active" + StandingColumns() +
              ", key)"
              " VALUES (?1, ?2, ?3, ?4";
        for (int i = 0; i < StandingInputCount; ++i) sql += ", ?" + std::to_string(5 + i);
        sql += ", ?14)";
    } else {
        sql = "UPDATE employees SET name = ?1, dept = ?2, cells = ?3, active = ?4";
        for (int i = 0; i < StandingInputCount; ++i)
            sql += ", " + InputColumn(StandingInputSlots[i]) + " = ?" + std::to_string(5 + i);
        sql += " WHERE key = ?14";
    }
    SqlStatement statement(book.Db(), sql);
    statement.BindText(1, standing.Name);
    statement.BindText(2, standing.Dept);
    statement.BindBlob(3, PackCells(standing.Cells));
    statement.BindInt(4, standing.Active ? 1 : 0);
    for (int i = 0; i < StandingInputCount; ++i) statement.BindReal(5 + i, standing.Inputs[i]);
    statement.BindText(14, standing.Key);
    const int result = statement.Run();
    return result == SQLITE_DONE ? BookError{} : SqlError(book.Db(), result);
}

Standing FromRow(const std::vector<std::string_view>& cells, const RosterLayout& layout,
                 const TValueTable& values, const std::optional<Standing>& old) {
    Standing standing;
    standing.Key = std::string(TrimmedCell(cells[layout.Key]));
    for (std::size_t i = 0; i < layout.Carried.size(); ++i) {
        const int at = layout.Carried[i];
        if (at >= 0)
            standing.Cells.emplace_back(cells[at]);
        else
            standing.Cells.push_back(old && i < old->Cells.size() ? old->Cells[i] : "");
    }
    if (layout.Name >= 0)
        standing.Name = std::string(cells[layout.Name]);
    else if (old)
        standing.Name = old->Name;
    if (layout.Dept >= 0)
        standing.Dept = std::string(cells[layout.Dept]);
    else if (old)
        standing.Dept = old->Dept;
    for (int i = 0; i < StandingInputCount; ++i) standing.Inputs[i] = values[StandingInputSlots[i]];
    return standing;
}

class Importer {
  public:
    Importer(Book& book, const ImportChoices& choices, EmployeeImport& result)
        : book_(book), choices_(choices), result_(result) {}

    BookError Run(RecordSource& records) {
        RecordSource::Result next;
        while ((next = records.Next()) == RecordSource::Record && IsBlankRow(records.Cells())) {
        }
        if (next != RecordSource::Record) return Refused("the roster has no header");
        std::vector<RosterColumn> columns;
        if (Problem problem = ReadRosterHeader(records.Cells(), choices_.Settings, columns))
            return Finding(records.Line(), *problem);
        if (BookError error = Layout(book_, columns, choices_.KeyColumn, layout_, carried_))
            return error;
        RosterRow row(columns, choices_.Settings, false);
        std::vector<::Finding> problems;
        while ((next = records.Next()) == RecordSource::Record) {
            if (IsBlankRow(records.Cells())) continue;
            row.PayListing(records.Cells(), problems);
            for (::Finding& problem : problems) {
                problem.Line = records.Line();
                if (!problem.Warning) result_.Findings.push_back(problem);
            }
            if (BookError error = Take(records.Cells(), records.Line(), row.Values())) return error;
        }
        if (next == RecordSource::Malformed) return Finding(records.Line(), records.Problem());
        if (next == RecordSource::ReadFailed)
            return BookError{BookError::CannotOpen, {}, records.ReadError()};
        if (!result_.Findings.empty()) return BookError{BookError::Problems, {}, {}};
        return choices_.DeactivateMissing ? Deactivate() : BookError{};
    }

  private:
    void Note(long line, std::string what) {
        ::Finding finding;
        finding.Line = line;
        finding.What = std::move(what);
        result_.Findings.push_back(std::move(finding));
    }

    BookError Finding(long line, std::string what) {
        Note(line, std::move(what));
        return BookError{BookError::Problems, {}, {}};
    }

    BookError Take(const std::vector<std::string_view>& cells, long line,
                   const TValueTable& values) {
        const std::string key(TrimmedCell(cells[layout_.Key]));
        if (key.empty())
            Note(line, choices_.KeyColumn + ": the cell is empty: no employee");
        else if (!seen_.insert(key).second)
            Note(line, choices_.KeyColumn + ": " + Quoted(key) + " is an earlier row's key");
        // Once anything is wrong the import is refused whole; the rest is only checked.
        if (!result_.Findings.empty()) return {};
        const std::optional<Standing> old = Existing(book_, key, carried_.size());
        const Standing standing = FromRow(cells, layout_, values, old);
        if (old && *old == standing) {
            result_.Unchanged.push_back(key);
            return {};
        }
        (old ? result_.Changed : result_.Added).push_back(key);
        if (BookError error = Store(book_, standing, !old)) return error;
        return book_.Log("employee " + key + (old ? " changed" : " added"),
                         old ? LoggedCells(carried_, old->Cells) : "",
                         LoggedCells(carried_, standing.Cells));
    }

    BookError Deactivate() {
        SqlStatement query(book_.Db(), "SELECT key FROM employees WHERE active = 1 ORDER BY id");
        std::vector<std::string> leavers;
        while (query.Step() == SQLITE_ROW)
            if (!seen_.count(query.Text(0))) leavers.push_back(query.Text(0));
        SqlStatement update(book_.Db(), "UPDATE employees SET active = 0 WHERE key = ?");
        for (const std::string& key : leavers) {
            update.BindText(1, key);
            if (const int done = update.Run(); done != SQLITE_DONE)
                return SqlError(book_.Db(), done);
            if (BookError error = book_.Log("employee " + key + " left", "active", "inactive"))
                return error;
            result_.Deactivated.push_back(key);
        }
        return {};
    }

    Book& book_;
    const ImportChoices& choices_;
    EmployeeImport& result_;
    RosterLayout layout_;
    std::vector<std::string> carried_;
    std::set<std::string> seen_;
};
}  // namespace

EmployeeImport ImportEmployees(Book& book, const std::string& rosterPath,
                               const ImportChoices& choices) {
    EmployeeImport result;
    const FileDescriptor fd(open(rosterPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        result.Error = BookError{BookError::CannotOpen, {}, LastSystemError()};
        return result;
    }
    result.Error = book.Change([&]() -> BookError {
        RosterReader reader(fd.Get(), {}, choices.Settings);
        Importer importer(book, choices, result);
        return importer.Run(reader);
    });
    if (result.Error) {
        result.Added.clear();
        result.Changed.clear();
        result.Unchanged.clear();
        result.Deactivated.clear();
    } else {
        result.Error = book.ReadLayout();
    }
    return result;
}
