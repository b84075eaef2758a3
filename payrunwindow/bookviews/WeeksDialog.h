#pragma once
// Week › Weeks…: every week of the book in a list, the one shown chosen
// first; Open (or a double click) gives back the week chosen. Opening it
// is the window's.
//
// Data flow: WeekSummary copies ─▶ WeeksModel ─▶ the clerk chooses ─▶ ChosenWeek()

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

#include "book/WeekSummary.h"

class QPushButton;
class QTableView;
class WeeksModel;

class WeeksDialog : public QDialog {
    Q_OBJECT

  public:
    // Lists `weeks`, `shown` chosen when it is one of them.
    WeeksDialog(std::vector<WeekSummary> weeks, std::optional<std::int64_t> shown,
                QWidget* parent = nullptr);

    // The week chosen; none while no row is.
    std::optional<std::int64_t> ChosenWeek() const;
    QTableView* Table() const { return table_; }

  private:
    WeeksModel* model_;
    QTableView* table_;
    QPushButton* open_;
};

// Asks which week to open: the week's id, or none when the clerk cancels.
std::optional<std::int64_t> AskWeek(QWidget* parent, std::vector<WeekSummary> weeks,
                                    std::optional<std::int64_t> shown);
