#include "payrunwindow/bookwindow/WeekDocks.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>

#include "payrunwindow/bookwindow/BookWords.h"
#include "payrunwindow/views/StubView.h"

namespace {
// A finding's line is its row's in the week's roster, under the header.
constexpr long FirstRowLine = 2;
}  // namespace

int FindingRow(const WeekContent& week, const Finding& finding) {
    const long row = finding.Line - FirstRowLine;
    return row >= 0 && static_cast<std::size_t>(row) < week.Rows.size() ? static_cast<int>(row)
                                                                        : -1;
}

WeekProblemsDock::WeekProblemsDock(QWidget* parent)
    : QDockWidget(tr("Problems"), parent), list_(new QListWidget) {
    setObjectName(QStringLiteral("weekProblemsDock"));
    list_->setAccessibleName(tr("Problems of the week"));
    setWidget(list_);
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = item->data(Qt::UserRole).toInt();
        if (row >= 0) emit RowActivated(row);
    });
}

void WeekProblemsDock::Show(const WeekContent& week, const std::vector<Finding>& findings) {
    list_->clear();
    for (const Finding& finding : findings) {
        const int row = FindingRow(week, finding);
        const QString key =
            row >= 0 ? QString::fromStdString(week.Rows[static_cast<std::size_t>(row)].Key)
                     : QString();
        auto* item = new QListWidgetItem(FindingText(finding, key), list_);
        item->setData(Qt::UserRole, row);
    }
}

WeekStubDock::WeekStubDock(QWidget* parent)
    : QDockWidget(tr("Pay Stub"), parent),
      pages_(new QStackedWidget),
      empty_(new QLabel),
      view_(new StubView) {
    setObjectName(QStringLiteral("weekStubDock"));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(view_);
    view_->setAccessibleName(tr("Pay stub"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    pages_->addWidget(empty_);
    pages_->addWidget(scroll);
    setWidget(pages_);
    ShowNone(tr("Select an employee to see the pay stub."));
}

void WeekStubDock::Show(const TDate& date, const TValueTable& values, const std::string& comment) {
    view_->Show(date, values, comment);
    pages_->setCurrentIndex(1);
}

void WeekStubDock::ShowNone(const QString& why) {
    empty_->setText(why);
    pages_->setCurrentIndex(0);
}

bool WeekStubDock::ShowsStub() const { return pages_->currentIndex() == 1; }
