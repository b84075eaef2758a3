// The book's own bank and books settings in its window: File › Bank and
// Books Settings… reads them from the book and keeps them there, on the
// writer's thread; File › Export Bank File…, Export Prenotes… and Export
// Journal… read them first, so that the week is paid with what the book
// keeps now, as `book week pay` pays it. The book is the one place they
// are kept. The prenotes read the accounts the book has prenoted too, and
// the book keeps those they tested once their file is committed.

#include <QStatusBar>
#include <memory>
#include <utility>

#include "book/CompanySettings.h"
#include "book/Prenotes.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "payrunwindow/bookwindow/BookWords.h"
#include "payrunwindow/bookwindow/BookWriter.h"
#include "payrunwindow/bookwindow/KeptMoney.h"
#include "payrunwindow/bookwindow/WeekExports.h"
#include "payrunwindow/dialogs/BankBooksDialog.h"

// A read-only book could not keep the accounts its prenotes test: they are
// refused, as `book week pay` refuses them, so that every prenote file
// written is one the book knows.
void BookWindow::ExportMoney(ExportKind kind, const QString& target) {
    if (kind == ExportKind::Prenotes && readOnly_) {
        Tell(
            tr("The prenotes are not written: the book is open read-only, and could not keep "
               "the accounts they test. They can be written once no other program writes it."));
        return;
    }
    const auto exportNow = [this, kind, target] {
        if (target.isEmpty())
            exports_->Choose(kind);
        else
            exports_->Start(kind, target);
    };
    ReadBankBooks([this, kind, exportNow](const BankAndBooks&) {
        if (kind == ExportKind::Prenotes)
            ReadPrenoted(exportNow);
        else
            exportNow();
    });
}

void BookWindow::ReadPrenoted(std::function<void()> then) {
    auto prenoted = std::make_shared<AccountsPrenoted>();
    writer_->Change(
        [prenoted](Book& book) { return ReadPrenotes(book, *prenoted); },
        [this, prenoted, then = std::move(then)](const BookError& error) {
            if (error) {
                Tell(BookFailure(tr("The accounts the book has prenoted cannot be read"), error));
                return;
            }
            exports_->SetPrenoted(std::move(*prenoted));
            then();
        });
}

// The file is with the clerk already, so a book that cannot keep them says
// so: the next prenotes test those accounts again.
void BookWindow::KeepPrenotes(const std::vector<PrenotedAccount>& tested, const QString& told) {
    writer_->Change([tested](Book& book) { return RecordPrenotes(book, tested); },
                    [this, told](const BookError& error) {
                        if (!error) {
                            Tell(told);
                            return;
                        }
                        Tell(BookFailure(tr("The prenotes are written, but the book does not "
                                            "know the accounts they test, and the next "
                                            "prenotes test them again"),
                                         error));
                    });
}

void BookWindow::EditBankBooks(std::optional<ExportKind> then) {
    if (path_.isEmpty()) return;
    ReadBankBooks([this, then](const BankAndBooks& kept) { ShowBankBooks(kept, then); });
}

void BookWindow::ReadBankBooks(std::function<void(const BankAndBooks&)> then) {
    auto kept = std::make_shared<CompanySettings>();
    writer_->Change(
        [kept](Book& book) { return ReadCompanySettings(book, *kept); },
        [this, kept, then = std::move(then)](const BookError& error) {
            if (error) {
                Tell(BookFailure(tr("The book's bank and books settings cannot be read"), error));
                return;
            }
            const BankAndBooks money = MoneyOfBook(*kept);
            exports_->SetMoney(money);
            then(money);
        });
}

// A read-only book cannot take the settings an export waits for: said,
// rather than a dialog that could not keep them.
void BookWindow::ShowBankBooks(const BankAndBooks& kept, std::optional<ExportKind> then) {
    if (readOnly_ && then) {
        Tell(*then == ExportKind::Journal
                 ? tr("The book keeps no accounts for the journal, and it is open read-only: "
                      "they can be kept in it once no other program writes it.")
                 : tr("The book keeps no bank settings for the bank file, and it is open "
                      "read-only: they can be kept in it once no other program writes it."));
        return;
    }
    auto* dialog = new BankBooksDialog(this);
    dialog->setObjectName(QStringLiteral("bankBooksDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetSettings(kept);
    if (readOnly_)
        dialog->ShowOnly(
            tr("The book is open read-only: its settings are shown here, and cannot "
               "be changed."));
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, then] { KeepBankBooks(dialog->Settings(), then); });
    dialog->open();
}

void BookWindow::KeepBankBooks(const BankAndBooks& shown, std::optional<ExportKind> then) {
    auto kept = std::make_shared<CompanySettings>();
    writer_->Change(
        [changes = BookMoneyChanges(shown), kept](Book& book) {
            if (BookError error = KeepCompanySettings(book, changes)) return error;
            return ReadCompanySettings(book, *kept);
        },
        [this, kept, shown, then](const BookError& error) {
            if (error) {
                Tell(BookFailure(tr("The bank and books settings were not kept"), error));
                return;
            }
            const BankAndBooks money = MoneyOfBook(*kept);
            exports_->SetMoney(money);
            const bool emptied = (money.HasBank() && !shown.HasBank()) ||
                                 (money.HasAccounts() && !shown.HasAccounts());
            statusBar()->showMessage(emptied ? tr("The book keeps its bank and books settings; a "
                                                  "page left empty keeps what the book had.")
                                             : tr("The book keeps its bank and books settings."));
            if (then) ExportMoney(*then);
        });
}
