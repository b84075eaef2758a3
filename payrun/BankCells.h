#pragma once
// A row's bank details, read from its cells: the routing number, the
// account and its type, the key that names the employee to the bank and
// the name the entry carries. Every problem of them is a finding of its
// cell, as the check lists them and as a run stops at the first.
//
//   header ─▶ Bind ─▶ Read(cells) ─▶ an AchEntry, or none (paid by cheque), or findings

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bankfile/AchFile.h"
#include "payrun/Finding.h"

class BankCells {
  public:
    // Finds the bank columns, the Name column and, with a `key`, the key's
    // among the header's `names`.
    void Bind(const std::vector<std::string_view>& names, std::optional<std::size_t> key);

    // Whether the header has any bank column.
    bool Any() const { return routing_ || account_ || type_; }
    // Why the header cannot make a bank file, if it cannot: a bank column
    // or Name missing.
    std::optional<std::string> Missing() const;

    // Reads the details of `cells` into `entry` (but its cents): false when
    // the row has none, every bank cell empty. Each problem goes to
    // `problems`, with its column but no line.
    bool Read(const std::vector<std::string_view>& cells, AchEntry& entry,
              std::vector<Finding>& problems) const;

    // The row's key as a message quotes it.
    std::string KeyText(const std::vector<std::string_view>& cells) const;

  private:
    std::string_view Cell(const std::vector<std::string_view>& cells,
                          std::optional<std::size_t> column) const;
    void ReadKeyAndName(const std::vector<std::string_view>& cells, AchEntry& entry,
                        std::vector<Finding>& problems) const;

    std::optional<std::size_t> routing_;
    std::optional<std::size_t> account_;
    std::optional<std::size_t> type_;
    std::optional<std::size_t> name_;
    std::optional<std::size_t> key_;
    std::string keyName_;
};
