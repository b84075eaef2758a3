#include "payrunwindow/EmployeeCommands.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QMainWindow>
#include <QMessageBox>

#include "payrunwindow/CalculatorHandOff.h"
#include "payrunwindow/CsvPrograms.h"
#include "payrunwindow/StubDock.h"
#include "payrunwindow/StubPrinting.h"

EmployeeCommands::EmployeeCommands(QMainWindow* window, std::function<RunChoices()> choices)
    : QObject(window),
      window_(window),
      choices_(std::move(choices)),
      dock_(new StubDock(window)),
      calculator_(new QAction(tr("Open in &Calculator…"), this)),
      spreadsheet_(new QAction(tr("Open in &Spreadsheet"), this)),
      print_(new QAction(tr("&Print Stubs…"), this)),
      start_(DetachedStarter()) {
    window->addDockWidget(Qt::RightDockWidgetArea, dock_);
    print_->setShortcuts(QKeySequence::Print);
    connect(calculator_, &QAction::triggered, this, &EmployeeCommands::OpenInCalculator);
    connect(dock_, &StubDock::OpenInCalculatorAsked, this, &EmployeeCommands::OpenInCalculator);
    connect(spreadsheet_, &QAction::triggered, this, &EmployeeCommands::OpenInSpreadsheet);
    connect(print_, &QAction::triggered, this, &EmployeeCommands::PrintStubs);
    SetRoster(nullptr, {});
}

void EmployeeCommands::SetRoster(std::shared_ptr<const PaidRoster> roster, const QString& path) {
    roster_ = std::move(roster);
    path_ = path;
    spreadsheet_->setEnabled(!path_.isEmpty());
    print_->setEnabled(roster_ != nullptr);
    SelectRow(std::nullopt);
}

void EmployeeCommands::SelectRow(std::optional<RowIndex> row) {
    row_ = roster_ && row && *row < roster_->Rows() ? row : std::nullopt;
    ShowStub();
}

void EmployeeCommands::ShowStub() {
    if (row_)
        dock_->ShowEmployee(*roster_, *row_, choices_());
    else
        dock_->ShowNoEmployee();
    calculator_->setEnabled(dock_->ShowsStub());
}

void EmployeeCommands::Refuse(const QString& title, const QString& why) {
    QMessageBox::warning(window_, title, why);
}

void EmployeeCommands::OpenInCalculator() {
    if (!row_ || !roster_->Paid(*row_)) return;
    const QString folder = QFileInfo(path_).absolutePath();
    const QString path =
        QFileDialog::getSaveFileName(window_, tr("Save the Pay File to Open"),
                                     QDir(folder).filePath(ProposedPayFileName(*roster_, *row_)),
                                     tr("Pay files (*.PT7 *.pt7);;All files (*)"));
    if (path.isEmpty()) return;
    const QString failure =
        ::OpenInCalculator(path, roster_->Values(*row_), CalculatorProgram(), start_);
    if (!failure.isEmpty()) Refuse(tr("Open in Calculator"), failure);
}

void EmployeeCommands::OpenInSpreadsheet() {
    const SpreadsheetChoice choice =
        FindSpreadsheetChoice(QStringLiteral(QUORVEL_PAYRUN_APP_ID ".desktop"));
    std::optional<CsvProgram> program = choice.Default;
    if (!program && choice.Offered.empty()) {
        Refuse(tr("Open in Spreadsheet"),
               tr("No other program on this desktop opens CSV files. Install a spreadsheet, "
                  "or open %1 in the one you use.")
                   .arg(QDir::toNativeSeparators(path_)));
        return;
    }
    if (!program) {
        QStringList names;
        for (const CsvProgram& offered : choice.Offered) names << offered.Name;
        bool chosen = false;
        const QString name =
            QInputDialog::getItem(window_, tr("Open in Spreadsheet"), tr("Open the roster in:"),
                                  names, 0, false, &chosen);
        if (!chosen) return;
        program = choice.Offered[static_cast<std::size_t>(names.indexOf(name))];
    }
    const QStringList command = ExpandedExec(*program, path_);
    if (command.isEmpty() || !start_(command.front(), command.mid(1)))
        Refuse(tr("Open in Spreadsheet"), tr("%1 could not be started for %2.")
                                              .arg(program->Name, QDir::toNativeSeparators(path_)));
}

void EmployeeCommands::PrintStubs() {
    if (!roster_) return;
    const QString failure = AskAndPrintStubs(window_, *roster_, choices_().PayDate);
    if (!failure.isEmpty()) Refuse(tr("Print Stubs"), failure);
}
