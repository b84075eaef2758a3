#pragma once
// The dialogs that make a week: Week › New Week… (its pay date, and its
// hours empty, last week's or a time sheet's) and Week › Off-cycle Week…
// (its pay date, the closed week it corrects and the employees it pays).
// Each gives the NewWeek the book makes.

#include <QDate>
#include <QDialog>
#include <vector>

#include "book/EmployeeList.h"
#include "book/WeekContent.h"
#include "book/WeekMaking.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The pay date proposed for a new week: the last regular week's plus seven
// days, or else the first Friday from `today` on.
QDate ProposedPayDate(const std::vector<WeekInfo>& weeks, const QDate& today);

class NewWeekDialog : public QDialog {
    Q_OBJECT

  public:
    NewWeekDialog(const QDate& payDate, bool hasWeeks, QWidget* parent = nullptr);

    NewWeek Week() const;

  private:
    void ChooseTimeSheet();
    void UpdateOk();

    QDateEdit* payDate_;
    QRadioButton* empty_;
    QRadioButton* copy_;
    QRadioButton* sheet_;
    QLineEdit* sheetPath_;
};

class OffCycleDialog : public QDialog {
    Q_OBJECT

  public:
    // `weeks` are the book's; only the closed ones are offered.
    OffCycleDialog(const QDate& payDate, const std::vector<WeekInfo>& weeks,
                   const std::vector<StandingEmployee>& employees, QWidget* parent = nullptr);

    NewWeek Week() const;
    QComboBox* Corrected() const { return corrected_; }
    QListWidget* Employees() const { return employees_; }

  private:
    void UpdateOk();

    QDateEdit* payDate_;
    QComboBox* corrected_;
    QListWidget* employees_;
};
