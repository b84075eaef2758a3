// The book window's Employees tab: each change the view asks for is made
// by the writer, then the employees are read again from the book, and the
// week shown too when the change reached its row.

#include <QStatusBar>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "book/EmployeeEdits.h"
#include "book/EmployeeList.h"
#include "payrunwindow/bookviews/EmployeesView.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "payrunwindow/bookwindow/BookWords.h"
#include "payrunwindow/bookwindow/BookWriter.h"
#include "payrunwindow/bookwindow/VarianceReader.h"

namespace {
// The employees and the layout they are shown in, as read on the book's thread.
struct EmployeesRead {
    std::vector<StandingEmployee> Employees;
    std::string KeyColumn;
    std::vector<std::string> Carried;
};
}  // namespace

void BookWindow::ReadEmployees() {
    auto read = std::make_shared<EmployeesRead>();
    writer_->Change(
        [read](Book& book) {
            read->KeyColumn = book.KeyColumn();
            read->Carried = book.CarriedColumns();
            return ::ReadEmployees(book, read->Employees);
        },
        [this, read](const BookError& error) {
            if (error) {
                Tell(BookFailure(tr("The employees of the book cannot be read"), error));
                return;
            }
            employees_->SetEmployees(std::move(read->Employees), read->KeyColumn, read->Carried);
            employees_->Table()->resizeColumnsToContents();
        });
}

void BookWindow::ChangeEmployee(const EmployeeChange& change) {
    writer_->Change([change](Book& book) { return ApplyEmployeeChange(book, change); },
                    [this, change](const BookError& error) {
                        ShowEmployeeChange(
                            error, tr("%1 was not changed").arg(QString::fromStdString(change.Key)),
                            change.ApplyToOpenWeek);
                    });
}

void BookWindow::AddEmployee(const StandingEmployee& employee, bool toOpenWeek) {
    writer_->Change(
        [employee, toOpenWeek](Book& book) { return ::AddEmployee(book, employee, toOpenWeek); },
        [this, toOpenWeek, key = QString::fromStdString(employee.Key)](const BookError& error) {
            ShowEmployeeChange(error, tr("%1 was not added").arg(key), toOpenWeek);
            if (!error) statusBar()->showMessage(tr("%1 is added.").arg(key));
        });
}

// `what` says what did not happen on `error`; `weekToo` when the open
// weeks' rows were to change with the employee.
void BookWindow::ShowEmployeeChange(const BookError& error, const QString& what, bool weekToo) {
    if (error) Tell(BookFailure(what, error));
    ReadEmployees();
    if (error) return;
    const WeekInfo* shown = ShownInfo();
    if (weekToo && shown && !shown->Closed)
        ShowWeek(shownWeek_);
    else
        varianceReader_->ReadSoon();
}
