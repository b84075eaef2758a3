#include "bankfile/BankDetails.h"

#include <algorithm>

#include "text/CharacterClasses.h"

namespace {
constexpr std::size_t RoutingDigits = 9;
constexpr std::size_t MostAccountCharacters = 17;
constexpr std::size_t ShownAccountCharacters = 4;

bool EqualsFolded(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(),
                      [](char a, char b) { return AsciiLower(a) == b; });
}
}  // namespace

bool RoutingChecks(std::string_view routing) {
    constexpr int Weights[] = {3, 7, 1};
    int sum = 0;
    for (std::size_t i = 0; i < routing.size(); ++i) sum += Weights[i % 3] * (routing[i] - '0');
    return sum % 10 == 0;
}

std::optional<std::string> RoutingProblem(std::string_view text) {
    if (text.size() != RoutingDigits || !std::all_of(text.begin(), text.end(), IsDigit))
        return "a routing number is 9 digits, not " + std::to_string(text.size()) +
               (text.size() == 1 ? " character" : " characters");
    if (!RoutingChecks(text))
        return "the routing number's check digit is wrong: a digit is mistyped";
    return std::nullopt;
}

std::optional<std::string> ReadAccount(std::string_view text, std::string& account) {
    account.clear();
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '-') continue;
        account += c;
    }
    if (account.empty()) return std::string("the account number is empty");
    if (!std::all_of(account.begin(), account.end(),
                     [](char c) { return IsDigit(c) || IsLetter(c); }))
        return "the account number " + MaskedAccount(account) +
               " holds a character other than a digit, a letter, a blank or a hyphen";
    if (account.size() > MostAccountCharacters)
        return "the account number " + MaskedAccount(account) + " has " +
               std::to_string(account.size()) + " characters; the bank file holds 17";
    return std::nullopt;
}

std::optional<AccountType> ReadAccountType(std::string_view text) {
    if (EqualsFolded(text, "checking")) return AccountType::Checking;
    if (EqualsFolded(text, "savings")) return AccountType::Savings;
    return std::nullopt;
}

std::string MaskedAccount(std::string_view account) {
    // The last four as the bank reads the number, without its blanks and
    // hyphens, so that "4444 5555 66" shows as the file holds it.
    std::string kept;
    for (const char c : account)
        if (c != ' ' && c != '-') kept += c;
    std::string masked = "****";
    if (kept.size() > ShownAccountCharacters)
        masked += kept.substr(kept.size() - ShownAccountCharacters);
    return masked;
}
