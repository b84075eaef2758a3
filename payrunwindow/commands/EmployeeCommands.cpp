#include "payrunwindow/commands/EmployeeCommands.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QMessageBox>

#include "payrunwindow/commands/CalculatorHandOff.h"
#include "payrunwindow/commands/CsvPrograms.h"
#include "payrunwindow/commands/StaleRoster.h"
#include "payrunwindow/commands/StubPrinting.h"
#include "payrunwindow/commands/WrittenText.h"

EmployeeCommands::EmployeeCommands(QWidget* parent, std::function<RunChoices()> choices,
                                   std::function<ShownEmployees()> employees)
    : QObject(parent),
      parent_(parent),
      choices_(std::move(choices)),
      employees_(std::move(employees)),
      calculator_(new QAction(tr("Open in &Calculator…"), this)),
      spreadsheet_(new QAction(tr("Open in &Spreadsheet"), this)),
      print_(new QAction(tr("&Print Stubs…"), this)),
      start_(DetachedStarter()),
      printStubs_(AskAndPrintStubs) {
    setObjectName(QStringLiteral("employeeCommands"));
    print_->setShortcuts(QKeySequence::Print);
    connect(calculator_, &QAction::triggered, this, &EmployeeCommands::OpenInCalculator);
    connect(spreadsheet_, &QAction::triggered, this, &EmployeeCommands::OpenInSpreadsheet);
    connect(print_, &QAction::triggered, this, &EmployeeCommands::PrintStubs);
    SetRoster(nullptr, {});
}

void EmployeeCommands::SetRoster(std::shared_ptr<const PaidRoster> roster, const QString& path,
                                 bool stale) {
    roster_ = std::move(roster);
    path_ = path;
    stale_ = stale;
    spreadsheet_->setEnabled(!path_.isEmpty());
    print_->setEnabled(roster_ != nullptr);
    SelectRow(std::nullopt);
}

void EmployeeCommands::SelectRow(std::optional<RowIndex> row) {
    row_ = roster_ && row && *row < roster_->Rows() ? row : std::nullopt;
    // As the stub dock shows a stub: only for a paid row.
    calculator_->setEnabled(row_ && roster_->Paid(*row_));
}

void EmployeeCommands::Refuse(const QString& title, const QString& why) {
    QMessageBox::warning(parent_, title, why);
}

void EmployeeCommands::OpenInCalculator() {
    if (!row_ || !roster_->Paid(*row_)) return;
    if (stale_) {
        Refuse(tr("Open in Calculator"), StaleRosterText());
        return;
    }
    if (warningsAgreed_ && !warningsAgreed_()) return;
    const QString folder = QFileInfo(path_).absolutePath();
    const QString path =
        QFileDialog::getSaveFileName(parent_,
                                     tr("Save a Copy for the Calculator (the Roster Stays as "
                                        "It Is)"),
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
            QInputDialog::getItem(parent_, tr("Open in Spreadsheet"), tr("Open the roster in:"),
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
    if (stale_) {
        Refuse(tr("Print Stubs"), StaleRosterText());
        return;
    }
    // Problems refuse the stubs first; warnings are then agreed to.
    if (roster_->ProblemCount() == 0 && payDateConfirmed_ && !payDateConfirmed_()) return;
    if (roster_->ProblemCount() == 0 && warningsAgreed_ && !warningsAgreed_()) return;
    const PrintedStubs printed = printStubs_(parent_, *roster_, employees_(), choices_().PayDate);
    if (!printed.Failure.isEmpty())
        Refuse(tr("Print Stubs"), printed.Failure);
    else if (printed.Stubs > 0)
        emit Printed(PrintedText(printed.Stubs, printed.File),
                     printed.File.isEmpty() ? QString() : QFileInfo(printed.File).absolutePath());
}
