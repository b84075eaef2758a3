#pragma once
// Add Employee…'s question: the new employee's key, a box for each carried
// column and each standing input, whether employed, and, while a week is
// open, whether the open week gets a row for them. OK stays off until the
// key is one no employee has and every input is a number.
//
// Data flow: the book's layout and keys ─▶ the clerk types ─▶ NewEmployee() ─▶ the window

#include <QDialog>
#include <QString>
#include <set>
#include <string>
#include <vector>

#include "book/EmployeeList.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class AddEmployeeDialog : public QDialog {
    Q_OBJECT

  public:
    AddEmployeeDialog(const std::string& keyColumn, const std::vector<std::string>& carried,
                      std::set<std::string> keys, bool weekOpen, QWidget* parent = nullptr);

    // The employee typed; with the answer whether the open week gets a row.
    StandingEmployee NewEmployee() const;
    bool ToOpenWeek() const;

  private:
    void Check();

    std::set<std::string> keys_;
    QLineEdit* key_;
    std::vector<QLineEdit*> cells_;
    std::vector<QLineEdit*> inputs_;
    QCheckBox* active_;
    QCheckBox* openWeek_ = nullptr;
    QLabel* why_;
    QDialogButtonBox* buttons_;
};
