#pragma once
// The book's Employees: a table of every employee's standing data and an
// Add Employee… button. It never touches the book: an edit, or an employee
// added, is asked of the window by a signal, and the table shows the
// change once the window gives it the committed employees. While a week is
// open, each edit first asks whether this week's row changes too.
//
// Data flow: SetEmployees ─▶ EmployeesModel ─▶ edit ─▶ WeekRowQuestion ─▶ StandingChangeAsked
//            Add Employee… ─▶ AddEmployeeDialog ─▶ EmployeeAddAsked

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "book/EmployeeEdits.h"
#include "book/EmployeeList.h"
#include "payrunwindow/bookviews/EmployeesModel.h"

class QPushButton;
class QTableView;

// The answer to "Also change this week's row?".
enum class WeekRowAnswer { ThisWeekToo, NewWeeksOnly, Cancel };
using WeekRowQuestion = std::function<WeekRowAnswer(QWidget* parent)>;
// The question as a message box asks it.
WeekRowAnswer AskAboutWeekRow(QWidget* parent);

class EmployeesView : public QWidget {
    Q_OBJECT

  public:
    explicit EmployeesView(QWidget* parent = nullptr);

    void SetEmployees(std::vector<StandingEmployee> employees, const std::string& keyColumn,
                      const std::vector<std::string>& carried);
    // Whether the book is open for writing: edits and Add Employee… only then.
    void SetWritable(bool writable);
    // Whether a week is open, whose row an edit may change too.
    void SetWeekOpen(bool open) { weekOpen_ = open; }
    // The question asked before an edit while a week is open.
    void SetWeekRowQuestion(WeekRowQuestion question) { question_ = std::move(question); }

    EmployeesModel* Model() const { return model_; }
    QTableView* Table() const { return table_; }

  signals:
    void StandingChangeAsked(const EmployeeChange& change);
    void EmployeeAddAsked(const StandingEmployee& employee, bool toOpenWeek);

  private:
    void Ask(EmployeeChange change);
    void AddEmployee();

    EmployeesModel* model_;
    QTableView* table_;
    QPushButton* add_;
    WeekRowQuestion question_ = AskAboutWeekRow;
    bool weekOpen_ = false;
};
