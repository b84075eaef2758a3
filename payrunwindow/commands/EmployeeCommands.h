#pragma once
// The window's commands on the roster shown and its selected employee:
// Open in Calculator, Open in Spreadsheet and Print Stubs, as actions for
// the menus. The window tells it the roster shown (SetRoster) and the
// table's current row (SelectRow); the run's choices and the rows the table
// shows and has selected are asked for when they are needed. Its questions
// and refusals are asked over its parent; what it printed is told by
// Printed.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "payrunwindow/commands/ProgramStarter.h"
#include "payrunwindow/commands/StubPrinting.h"
#include "payrunwindow/runplans/RunChoices.h"
#include "rosterstore/PaidRoster.h"

class QAction;
class QWidget;

class EmployeeCommands : public QObject {
    Q_OBJECT

  public:
    // How the stubs are printed: AskAndPrintStubs; the tests give one that
    // prints to a file.
    using StubPrinter = std::function<PrintedStubs(QWidget* parent, const PaidRoster& roster,
                                                   const ShownEmployees& rows, const TDate& date)>;

    // `choices` gives the run's choices, `employees` the table's rows.
    EmployeeCommands(QWidget* parent, std::function<RunChoices()> choices,
                     std::function<ShownEmployees()> employees);

    // `stale` when the file changed while the roster was loaded: its rows
    // are then neither printed nor handed to the calculator.
    void SetRoster(std::shared_ptr<const PaidRoster> roster, const QString& path,
                   bool stale = false);
    void SelectRow(std::optional<RowIndex> row);

    QAction* OpenInCalculatorAction() const { return calculator_; }
    QAction* OpenInSpreadsheetAction() const { return spreadsheet_; }
    QAction* PrintStubsAction() const { return print_; }

    // How programs are started; the tests give one that records.
    void SetStarter(ProgramStarter start) { start_ = std::move(start); }
    // Whether the clerk pays over the roster's warnings, asked before the
    // stubs are printed or a week handed to the calculator.
    void SetWarningsAgreed(std::function<bool()> agreed) { warningsAgreed_ = std::move(agreed); }
    // Whether the stubs' pay date is the clerk's, asked before they print:
    // a date only proposed is confirmed first.
    void SetPayDateConfirmed(std::function<bool()> confirmed) {
        payDateConfirmed_ = std::move(confirmed);
    }
    void SetStubPrinter(StubPrinter print) { printStubs_ = std::move(print); }

  signals:
    // Stubs were printed: `message` says how many and where, in `folder`
    // when they went to a file.
    void Printed(const QString& message, const QString& folder);

  private:
    void OpenInCalculator();
    void OpenInSpreadsheet();
    void PrintStubs();
    void Refuse(const QString& title, const QString& why);

    QWidget* parent_;
    std::function<RunChoices()> choices_;
    std::function<ShownEmployees()> employees_;
    QAction* calculator_;
    QAction* spreadsheet_;
    QAction* print_;
    ProgramStarter start_;
    StubPrinter printStubs_;
    std::shared_ptr<const PaidRoster> roster_;
    QString path_;
    bool stale_ = false;
    std::optional<RowIndex> row_;
    std::function<bool()> warningsAgreed_;
    std::function<bool()> payDateConfirmed_;
};
