#pragma once
// The window's commands on the roster shown and its selected employee: the
// stub dock, Open in Calculator, Open in Spreadsheet and Print Stubs. The
// roster's views hand it the roster (SetRoster) and the table its selection
// (SelectRow); the run's choices are asked for when they are needed.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "payrunwindow/ProgramStarter.h"
#include "payrunwindow/runplans/RunChoices.h"
#include "rosterstore/PaidRoster.h"

class QAction;
class QMainWindow;
class StubDock;

class EmployeeCommands : public QObject {
    Q_OBJECT

  public:
    // Adds the stub dock to `window`; `choices` gives the run's choices.
    EmployeeCommands(QMainWindow* window, std::function<RunChoices()> choices);

    void SetRoster(std::shared_ptr<const PaidRoster> roster, const QString& path);
    void SelectRow(std::optional<RowIndex> row);

    StubDock* Dock() const { return dock_; }
    QAction* OpenInCalculatorAction() const { return calculator_; }
    QAction* OpenInSpreadsheetAction() const { return spreadsheet_; }
    QAction* PrintStubsAction() const { return print_; }

    // How programs are started; the tests give one that records.
    void SetStarter(ProgramStarter start) { start_ = std::move(start); }

  private:
    void OpenInCalculator();
    void OpenInSpreadsheet();
    void PrintStubs();
    void ShowStub();
    void Refuse(const QString& title, const QString& why);

    QMainWindow* window_;
    std::function<RunChoices()> choices_;
    StubDock* dock_;
    QAction* calculator_;
    QAction* spreadsheet_;
    QAction* print_;
    ProgramStarter start_;
    std::shared_ptr<const PaidRoster> roster_;
    QString path_;
    std::optional<RowIndex> row_;
};
