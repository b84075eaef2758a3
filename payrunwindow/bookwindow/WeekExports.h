#pragma once
// File › Export of the week shown: the pay run's exports (Exports), fed the
// week written as a roster, so that each file is what batch writes for that
// roster with the week's pay date, comment and group column, and the bank
// file and the journal with the book's own bank and books settings, as
// `book week pay` writes them. Only a closed week is exported: its files
// are then what was paid, and they cannot go out of step with the book.
// Prenotes test accounts, not pay, so an open week's are written too,
// leaving out the accounts the book has prenoted.
//
//   WeekShown ─▶ SetWeek ─▶ Choose ─▶ Exports (its thread: WeekRoster ─▶ RunExport) ─▶ signals
//   the book's settings ─▶ SetMoney ─┤
//   the book's prenotes ─▶ SetPrenoted ─┘

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

#include "book/WeekContent.h"
#include "payrun/PrenotedAccounts.h"
#include "payrunwindow/runplans/ExportRun.h"

class Exports;
class QWidget;

// The run's choices for `week`, as `book week pay` pays it.
RunChoices WeekChoices(const WeekContent& week);

class WeekExports : public QObject {
    Q_OBJECT

  public:
    explicit WeekExports(QWidget* parent);

    // The week shown in the book at `bookPath`; none while no week is.
    void SetWeek(std::shared_ptr<const WeekContent> week, const QString& bookPath);
    // The book's bank and books settings, as the bank file and the journal
    // are to be paid with.
    void SetMoney(BankAndBooks money) { money_ = std::move(money); }
    // The accounts the book has prenoted, which its prenotes leave out.
    void SetPrenoted(AccountsPrenoted prenoted) {
        prenoted_ = std::make_shared<const AccountsPrenoted>(std::move(prenoted));
    }

    // Asks for the file, then exports; an open week is refused by Refused,
    // but for its prenotes.
    void Choose(ExportKind kind);
    // Exports to `target`, or the files `names` of one employee each.
    void Start(ExportKind kind, const QString& target, const EmployeeFileNames& names = {});

    // Its Warning, StatusMessage, Exported and Finished, and its status part.
    Exports* Run() const { return exports_; }

  signals:
    void Refused(const QString& why);
    // The export of `kind` waits for settings the book does not keep.
    void SettingsWanted(ExportKind kind);

  private:
    // The week's choices with the book's settings, and the columns it carries.
    RunChoices WeekRunChoices() const;
    QStringList WeekColumns() const;
    // Whether the week shown can be exported as `kind`; if not, says why.
    bool Exportable(ExportKind kind);
    // Whether the book keeps the settings an export of `kind` needs; if
    // not, asks for them.
    bool BookKeepsSettings(ExportKind kind);
    void HandWeek();

    Exports* exports_;
    std::shared_ptr<const WeekContent> week_;
    QString bookPath_;
    BankAndBooks money_;
    std::shared_ptr<const AccountsPrenoted> prenoted_ = std::make_shared<const AccountsPrenoted>();
};
