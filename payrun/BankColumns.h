#pragma once
// The columns of a roster that hold an employee's bank details. They are
// carried columns that feed no input, read only by the bank file: no
// results, register, report or file name shows them, and a message shows
// an account only masked.

#include <string>
#include <string_view>

#include "bankfile/BankDetails.h"

constexpr std::string_view RoutingNumberColumn = "RoutingNumber";
constexpr std::string_view AccountNumberColumn = "AccountNumber";
constexpr std::string_view AccountTypeColumn = "AccountType";

// Whether the column `name` holds a bank detail.
constexpr bool IsBankColumn(std::string_view name) {
    return name == RoutingNumberColumn || name == AccountNumberColumn || name == AccountTypeColumn;
}

// Whether the column `name` holds a detail that finds the money: the
// routing and account numbers, which no template may put into a text.
constexpr bool IsSecretBankColumn(std::string_view name) {
    return name == RoutingNumberColumn || name == AccountNumberColumn;
}

// The cell of column `column` as every message, listing and window shows
// it: an account number only masked ("****6789"), any other cell as it is.
inline std::string ShownBankCell(std::string_view column, std::string_view cell) {
    if (column != AccountNumberColumn || cell.empty()) return std::string(cell);
    return MaskedAccount(cell);
}
