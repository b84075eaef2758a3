#pragma once
// The book window's docks: the week's problems and warnings, each naming
// its employee, activated to select the row; and the current employee's
// pay stub, drawn as the stubs print it.

#include <QDockWidget>
#include <string>
#include <vector>

#include "book/WeekContent.h"
#include "payrun/Finding.h"
#include "report/Report.h"

class QLabel;
class QListWidget;
class QStackedWidget;
class StubView;

// The row of `week` that `finding` of its check is about, or -1.
int FindingRow(const WeekContent& week, const Finding& finding);

class WeekProblemsDock : public QDockWidget {
    Q_OBJECT

  public:
    explicit WeekProblemsDock(QWidget* parent = nullptr);

    // Lists `findings` of `week`'s check.
    void Show(const WeekContent& week, const std::vector<Finding>& findings);
    QListWidget* List() const { return list_; }

  signals:
    // The finding activated is about the week's row `row`.
    void RowActivated(int row);

  private:
    QListWidget* list_;
};

class WeekStubDock : public QDockWidget {
    Q_OBJECT

  public:
    explicit WeekStubDock(QWidget* parent = nullptr);

    void Show(const TDate& date, const TValueTable& values, const std::string& comment);
    // No stub, with the reason.
    void ShowNone(const QString& why);
    bool ShowsStub() const;

  private:
    QStackedWidget* pages_;
    QLabel* empty_;
    StubView* view_;
};
