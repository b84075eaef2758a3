#include "payrunwindow/views/StubDock.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <string>

#include "payrunwindow/views/StubView.h"

StubDock::StubDock(QWidget* parent)
    : QDockWidget(tr("Pay Stub"), parent),
      pages_(new QStackedWidget),
      empty_(new QLabel),
      view_(new StubView),
      calculatorButton_(new QPushButton(tr("Open in &Calculator…"))) {
    setObjectName(QStringLiteral("stubDock"));
    setAccessibleName(tr("Pay stub of the selected employee"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    view_->setAccessibleName(tr("Pay stub"));
    pages_->addWidget(empty_);
    pages_->addWidget(view_);
    calculatorButton_->setToolTip(tr("Save this employee's pay file and open it in Quorvel 95"));
    connect(calculatorButton_, &QPushButton::clicked, this, &StubDock::OpenInCalculatorAsked);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(pages_, 1);
    layout->addWidget(calculatorButton_, 0, Qt::AlignRight);
    setWidget(content);
    ShowNoEmployee();
}

void StubDock::ShowEmployee(const PaidRoster& roster, RowIndex row, const RunChoices& choices) {
    if (!roster.Paid(row)) {
        ShowEmpty(tr("The employee on line %1 is not paid: the roster has a problem there.")
                      .arg(roster.Line(row)));
        return;
    }
    view_->Show(choices.PayDate, roster.Values(row), std::string(roster.Comment(row)));
    pages_->setCurrentWidget(view_);
    calculatorButton_->setEnabled(true);
}

void StubDock::ShowNoEmployee() { ShowEmpty(tr("Select an employee to see the pay stub.")); }

bool StubDock::ShowsStub() const { return pages_->currentWidget() == view_; }

void StubDock::ShowEmpty(const QString& why) {
    empty_->setText(why);
    pages_->setCurrentWidget(empty_);
    calculatorButton_->setEnabled(false);
}
