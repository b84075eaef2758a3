// The changes a clerk asks of the book's weeks and employees, made on the
// book's thread and told once made: a week made, a week closed (asking
// before it closes over warnings), the employees imported.

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "book/WeekClose.h"
#include "payrunwindow/bookviews/ImportSummaryDialog.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "payrunwindow/bookwindow/BookWords.h"
#include "payrunwindow/bookwindow/BookWriter.h"
#include "payrunwindow/bookwindow/WeekDocks.h"
#include "payrunwindow/bookwindow/WeekTableModel.h"

namespace {
// Past these, a message says how many more the Problems dock lists.
constexpr std::size_t FindingsListedAtMost = 10;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The findings of one kind (`warnings` or problems), a line each.
QString Listed(const std::vector<Finding>& findings, const WeekContent* week, bool warnings) {
    QStringList lines;
    std::size_t count = 0;
    for (const Finding& finding : findings) {
        if (finding.Warning != warnings) continue;
        if (++count > FindingsListedAtMost) continue;
        const int row = week ? FindingRow(*week, finding) : -1;
        lines << FindingText(
            finding, row >= 0 ? Text(week->Rows[static_cast<std::size_t>(row)].Key) : QString());
    }
    if (count > FindingsListedAtMost)
        lines << BookWindow::tr("… and %1 more, listed in the Problems dock.")
                     .arg(count - FindingsListedAtMost);
    return lines.join(QLatin1Char('\n'));
}
}  // namespace

void BookWindow::MakeWeek(const NewWeek& week) {
    auto made = std::make_shared<WeekMade>();
    writer_->Change(
        [week, made](Book& book) {
            *made = ::MakeWeek(book, week);
            return made->Error;
        },
        [this, made, date = Text(week.PayDate)](const BookError& error) {
            if (error.Kind == BookError::Problems) {
                QStringList lines;
                for (const Finding& finding : made->Findings)
                    lines << FindingText(finding, QString());
                Tell(tr("No week was made: the time sheet has problems; the book is as it was.\n%1")
                         .arg(lines.join(QLatin1Char('\n'))));
                return;
            }
            if (error) {
                Tell(BookFailure(tr("The week of %1 was not made").arg(date), error));
                return;
            }
            if (!made->WithoutHours.empty()) {
                QStringList keys;
                for (const std::string& key : made->WithoutHours) keys << Text(key);
                Tell(tr("The week of %1 is made. The time sheet has no hours for: %2.")
                         .arg(date, keys.join(QStringLiteral(", "))));
            }
            ReadWeeks(made->Id);
        });
}

void BookWindow::CloseShownWeek(bool acceptWarnings) {
    const WeekInfo* info = ShownInfo();
    if (!info || info->Closed || readOnly_) return;
    auto closing = std::make_shared<WeekClosing>();
    const std::int64_t id = shownWeek_;
    writer_->Change(
        [id, acceptWarnings, closing](Book& book) {
            *closing = CloseWeek(book, id, acceptWarnings, QUORVEL_VERSION);
            return closing->Error;
        },
        [this, id, closing, date = Text(info->PayDate)](const BookError& error) {
            if (error.Kind == BookError::Problems) {
                const long problems = ProblemCount(closing->Findings);
                if (problems == 0) {
                    AskWarnings(closing->Findings);
                    return;
                }
                const QString refused =
                    problems == 1
                        ? tr("The week of %1 cannot be closed while 1 problem remains:").arg(date)
                        : tr("The week of %1 cannot be closed while %2 problems remain:")
                              .arg(date)
                              .arg(problems);
                Tell(refused + QLatin1Char('\n') +
                     Listed(closing->Findings, model_->Week(), false));
                return;
            }
            if (error) {
                Tell(BookFailure(tr("The week of %1 was not closed").arg(date), error));
                return;
            }
            statusBar()->showMessage(tr("The week of %1 is closed.").arg(date));
            ReadWeeks(id);
        });
}

void BookWindow::AskWarnings(const std::vector<Finding>& findings) {
    const long warnings = static_cast<long>(findings.size());
    auto* box = new QMessageBox(
        QMessageBox::Question, tr("Pay over the Warnings?"),
        warnings == 1 ? tr("The week has 1 warning. Close it anyway?")
                      : tr("The week has %1 warnings. Close it anyway?").arg(warnings),
        QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("warningsQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(Listed(findings, model_->Week(), true));
    QPushButton* close = box->addButton(tr("Close anyway"), QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(close);
    connect(box, &QMessageBox::buttonClicked, this, [this, close](QAbstractButton* clicked) {
        if (clicked == close) CloseShownWeek(true);
    });
    box->open();
}

void BookWindow::ImportEmployees(const QString& rosterPath, const QString& keyColumn) {
    auto imported = std::make_shared<EmployeeImport>();
    ImportChoices choices;
    choices.KeyColumn = keyColumn.toStdString();
    writer_->Change(
        [path = rosterPath.toStdString(), choices, imported](Book& book) {
            *imported = ::ImportEmployees(book, path, choices);
            if (!imported->Error) return book.ReadLayout();
            return imported->Error;
        },
        [this, imported, name = QFileInfo(rosterPath).fileName()](const BookError& error) {
            if (error.Kind == BookError::Problems) {
                QStringList lines;
                for (const Finding& finding : imported->Findings)
                    lines
                        << (finding.Line > 0
                                ? tr("Line %1: %2").arg(finding.Line).arg(FindingText(finding, {}))
                                : FindingText(finding, {}));
                Tell(tr("No employees were imported from “%1”; the book is as it was.\n%2")
                         .arg(name, lines.join(QLatin1Char('\n'))));
                return;
            }
            if (error) {
                Tell(BookFailure(tr("No employees were imported from “%1”").arg(name), error));
                return;
            }
            ShowImportSummary(*imported, name);
            ReadEmployees();
        });
}

void BookWindow::ShowImportSummary(const EmployeeImport& imported, const QString& rosterName) {
    auto* dialog = new ImportSummaryDialog(imported, rosterName, QString(), this);
    dialog->setObjectName(QStringLiteral("importSummary"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    emit Told(dialog->Heading()->text());
}
