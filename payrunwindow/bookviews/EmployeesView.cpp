#include "payrunwindow/bookviews/EmployeesView.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <set>

#include "payrunwindow/bookviews/AddEmployeeDialog.h"
#include "payrunwindow/bookviews/EmployeesModel.h"
#include "payrunwindow/views/PlainHeader.h"

WeekRowAnswer AskAboutWeekRow(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QString(),
                    EmployeesView::tr("Also change this week's row?"), QMessageBox::NoButton,
                    parent);
    box.setInformativeText(EmployeesView::tr("New weeks take the change either way."));
    QPushButton* both =
        box.addButton(EmployeesView::tr("This Week and New Weeks"), QMessageBox::YesRole);
    QPushButton* later = box.addButton(EmployeesView::tr("New Weeks Only"), QMessageBox::NoRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(both);
    box.exec();
    if (box.clickedButton() == both) return WeekRowAnswer::ThisWeekToo;
    if (box.clickedButton() == later) return WeekRowAnswer::NewWeeksOnly;
    return WeekRowAnswer::Cancel;
}

EmployeesView::EmployeesView(QWidget* parent)
    : QWidget(parent),
      model_(new EmployeesModel(this)),
      table_(new QTableView(this)),
      add_(new QPushButton(tr("Add Employee…"), this)) {
    table_->setObjectName(QStringLiteral("employees"));
    table_->setAccessibleName(tr("Employees"));
    table_->setHorizontalHeader(new PlainHeader(Qt::Horizontal, table_));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    add_->setObjectName(QStringLiteral("addEmployee"));
    add_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(table_);
    connect(model_, &EmployeesModel::ChangeAsked, this, &EmployeesView::Ask);
    connect(add_, &QPushButton::clicked, this, &EmployeesView::AddEmployee);
}

void EmployeesView::SetEmployees(std::vector<StandingEmployee> employees,
                                 const std::string& keyColumn,
                                 const std::vector<std::string>& carried) {
    model_->SetEmployees(std::move(employees), keyColumn, carried);
}

void EmployeesView::SetWritable(bool writable) {
    model_->SetEditable(writable);
    add_->setEnabled(writable);
}

void EmployeesView::Ask(EmployeeChange change) {
    if (weekOpen_) {
        const WeekRowAnswer answer = question_(this);
        if (answer == WeekRowAnswer::Cancel) return;
        change.ApplyToOpenWeek = answer == WeekRowAnswer::ThisWeekToo;
    }
    emit StandingChangeAsked(change);
}

void EmployeesView::AddEmployee() {
    std::set<std::string> keys;
    for (const StandingEmployee& employee : model_->Employees()) keys.insert(employee.Key);
    AddEmployeeDialog dialog(model_->KeyColumn(), model_->CarriedColumns(), std::move(keys),
                             weekOpen_, this);
    if (dialog.exec() == QDialog::Accepted)
        emit EmployeeAddAsked(dialog.NewEmployee(), dialog.ToOpenWeek());
}
