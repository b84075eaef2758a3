#pragma once
// Run › Settings: the pay date, the comment of rows without one of their own,
// the column the totals are grouped by, and for each column whose name looks
// like an input, whether it feeds that input or is carried (batch's --date,
// --comment, --group-by, --map and --carry).

#include <QDialog>
#include <QStringList>
#include <vector>

#include "payrunwindow/runplans/RunChoices.h"

class QComboBox;
class QLabel;
class QLineEdit;
class PayDateEdit;

class RunSettingsDialog : public QDialog {
    Q_OBJECT

  public:
    // `carriedColumns` are the roster's columns that a group may be, in
    // header order; `lookalikeColumns` those whose names look like an input.
    RunSettingsDialog(const QStringList& carriedColumns, const QStringList& lookalikeColumns,
                      QWidget* parent = nullptr);

    // Shows `choices`. A lookalike column that they neither map nor carry
    // feeds the input its name suggests; a group column the roster lacks is
    // no group.
    void SetChoices(const RunChoices& choices);
    RunChoices Choices() const;

    // Takes the choices only when the comment can be read; otherwise says why
    // beside it and stays open.
    void accept() override;

  private:
    // The comment's box and its problem line; returns its help, for the form.
    QLabel* SetUpComment();

    PayDateEdit* payDate_;
    QLabel* dateProblem_;
    QLineEdit* comment_;
    QLabel* commentProblem_;
    QComboBox* groupColumn_;
    QStringList lookalikes_;
    std::vector<QComboBox*> lookalikeChoices_;  // one per lookalike column
    RunSettings kept_;  // how the roster is read, which the dialog keeps as given
};
