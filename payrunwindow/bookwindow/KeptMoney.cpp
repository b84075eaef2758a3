#include "payrunwindow/bookwindow/KeptMoney.h"

BankAndBooks MoneyOfBook(const CompanySettings& kept) {
    BankAndBooks money;
    if (kept.BankConfig) money.Bank = BankFieldsOfConfig(*kept.BankConfig);
    if (kept.Accounts) money.Accounts = AccountsOfText(*kept.Accounts);
    money.Format = kept.Format.value_or(JournalFormat::Csv);
    return money;
}

CompanySettings BookMoneyChanges(const BankAndBooks& shown) {
    CompanySettings changes;
    if (shown.HasBank()) changes.BankConfig = BankConfigText(shown);
    if (shown.HasAccounts()) changes.Accounts = AccountsText(shown.Accounts);
    changes.Format = shown.Format;
    return changes;
}
