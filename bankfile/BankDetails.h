#pragma once
// An employee's bank details as a roster holds them: the routing number of
// the bank, the account there and its type. Each is read from its cell and
// checked; what is wrong comes back in the words after "COLUMN: ", and an
// account is only ever shown masked.
//
//   cells ─▶ ReadRouting / ReadAccount / ReadAccountType ─▶ an entry of the bank file

#include <optional>
#include <string>
#include <string_view>

enum class AccountType { Checking, Savings };

// Why `text` is not a routing number: nine ASCII digits (leading zeros are
// digits) whose check digit holds, by weights 3, 7, 1 repeating; none when
// it is one.
std::optional<std::string> RoutingProblem(std::string_view text);

// Whether the nine digits of `routing` add up by the weights 3, 7, 1 to a
// multiple of ten.
bool RoutingChecks(std::string_view routing);

// The account number of `text` without its blanks and hyphens, in
// `account`: 1 to 17 ASCII digits or letters, as given; or why it is none,
// naming the account only masked.
std::optional<std::string> ReadAccount(std::string_view text, std::string& account);

// "checking" or "savings", in any case.
std::optional<AccountType> ReadAccountType(std::string_view text);

// An account shown without giving it away: four stars and the last four
// characters left once blanks and hyphens are dropped ("****6789"); an
// account of four characters or fewer is four stars alone, as its last four
// would be all of it.
std::string MaskedAccount(std::string_view account);
