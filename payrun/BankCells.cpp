#include "payrun/BankCells.h"

#include "bankfile/AchName.h"
#include "bankfile/BankDetails.h"
#include "payrun/BankColumns.h"
#include "payrun/MessageText.h"
#include "text/Blanks.h"

namespace {
constexpr std::string_view NameColumn = "Name";

std::optional<std::size_t> Named(const std::vector<std::string_view>& names,
                                 std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    return std::nullopt;
}

void Add(std::vector<Finding>& problems, std::optional<std::size_t> column, std::string_view name,
         std::string what) {
    Finding problem;
    problem.What = std::string(name) + ": " + std::move(what);
    problem.Column = column ? static_cast<int>(*column) : -1;
    problems.push_back(std::move(problem));
}
}  // namespace

void BankCells::Bind(const std::vector<std::string_view>& names, std::optional<std::size_t> key) {
    routing_ = Named(names, RoutingNumberColumn);
    account_ = Named(names, AccountNumberColumn);
    type_ = Named(names, AccountTypeColumn);
    name_ = Named(names, NameColumn);
    key_ = key;
    keyName_ = key && *key < names.size() ? std::string(names[*key]) : std::string();
}

std::optional<std::string> BankCells::Missing() const {
    std::string missing;
    const auto note = [&missing](bool found, std::string_view name) {
        if (!found) missing += (missing.empty() ? "" : ", ") + std::string(name);
    };
    note(routing_.has_value(), RoutingNumberColumn);
    note(account_.has_value(), AccountNumberColumn);
    note(type_.has_value(), AccountTypeColumn);
    note(name_.has_value(), NameColumn);
    if (missing.empty()) return std::nullopt;
    return "the bank file needs the columns RoutingNumber, AccountNumber, AccountType and Name; "
           "the roster lacks " +
           missing;
}

std::string_view BankCells::Cell(const std::vector<std::string_view>& cells,
                                 std::optional<std::size_t> column) const {
    if (!column || *column >= cells.size()) return {};
    return TrimmedCell(cells[*column]);
}

std::string BankCells::KeyText(const std::vector<std::string_view>& cells) const {
    return keyName_ + " " + ShownCell(Cell(cells, key_));
}

bool BankCells::Read(const std::vector<std::string_view>& cells, AchEntry& entry,
                     std::vector<Finding>& problems) const {
    const std::string_view routing = Cell(cells, routing_);
    const std::string_view account = Cell(cells, account_);
    const std::string_view type = Cell(cells, type_);
    if (routing.empty() && account.empty() && type.empty()) return false;
    const char* const partly = "empty, while the row's other bank details are given";
    if (routing.empty()) {
        Add(problems, routing_, RoutingNumberColumn, partly);
    } else if (std::optional<std::string> problem = RoutingProblem(routing)) {
        Add(problems, routing_, RoutingNumberColumn, std::move(*problem));
    }
    entry.Routing = std::string(routing);
    if (account.empty()) {
        Add(problems, account_, AccountNumberColumn, partly);
    } else if (std::optional<std::string> problem = ReadAccount(account, entry.Account)) {
        Add(problems, account_, AccountNumberColumn, std::move(*problem));
    }
    const std::optional<AccountType> read = ReadAccountType(type);
    if (type.empty()) {
        Add(problems, type_, AccountTypeColumn, partly);
    } else if (!read) {
        Add(problems, type_, AccountTypeColumn,
            ShownCell(type) + " is no account type: checking or savings, in any case");
    }
    entry.Type = read.value_or(AccountType::Checking);
    ReadKeyAndName(cells, entry, problems);
    return true;
}

void BankCells::ReadKeyAndName(const std::vector<std::string_view>& cells, AchEntry& entry,
                               std::vector<Finding>& problems) const {
    const std::string_view key = Cell(cells, key_);
    if (key_ && key.size() > AchIdWidth)
        Add(problems, key_, keyName_,
            "the key " + ShownCell(key) + " has " + std::to_string(key.size()) +
                " characters; the bank file names an employee in at most 15");
    entry.Id = std::string(key);
    if (!name_) return;
    const std::string_view name = Cell(cells, name_);
    if (std::optional<std::string> ach = AchText(name, AchNameWidth)) {
        entry.Name = std::move(*ach);
    } else {
        Add(problems, name_, NameColumn,
            ShownCell(name) + " holds no ASCII letter, which the bank file's name needs");
    }
}
