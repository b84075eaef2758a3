#pragma once
// The book's bank and books settings as the Bank and Books Settings dialog
// shows them, and back: the config text and the accounts file the book
// keeps, made fields and made text again by BankAndBooks, so that the
// window pays with what `book week pay` reads from the book.
//
//   the book ─▶ CompanySettings ─▶ MoneyOfBook ─▶ BankAndBooks ─▶ dialog
//   dialog ─▶ BankAndBooks ─▶ BookMoneyChanges ─▶ KeepCompanySettings

#include "book/CompanySettings.h"
#include "payrunwindow/runplans/BankAndBooks.h"

BankAndBooks MoneyOfBook(const CompanySettings& kept);

// What the book is to keep of `shown`: a page left empty gives nothing,
// and the book keeps what it had for it.
CompanySettings BookMoneyChanges(const BankAndBooks& shown);
