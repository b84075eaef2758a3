#pragma once
// Run › Settings: the pay date, the comment of rows without one of their own,
// the column the totals are grouped by, how the roster is read
// (ReadingFields), and for each column whose name looks like an input,
// whether it feeds that input or is carried (batch's --date, --comment,
// --group-by, --map and --carry). Its fields scroll under an introduction
// that stays whole, so that OK and Cancel are on the screen however many
// columns there are.

#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

#include "payrunwindow/runplans/RunChoices.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class PayDateEdit;
class ReadingFields;

class RunSettingsDialog : public QDialog {
    Q_OBJECT

  public:
    // `carriedColumns` are the roster's columns that a group may be, in
    // header order; `lookalikeColumns` those whose names look like an input.
    RunSettingsDialog(const QStringList& carriedColumns, const QStringList& lookalikeColumns,
                      QWidget* parent = nullptr);

    ~RunSettingsDialog() override;

    // Shows `choices`. A lookalike column that they neither map nor carry
    // feeds the input its name suggests; a group or key column the roster
    // lacks is none. A proposed pay date is marked so.
    void SetChoices(const RunChoices& choices);
    // What the fields show; OK confirms the pay date, so it is never
    // proposed.
    RunChoices Choices() const;

    // Takes the choices only when the comment can be read; otherwise says why
    // beside it and stays open.
    void accept() override;
    // Sizes the dialog for its fields within `available`, a screen's free
    // area: the fields scroll where they would not fit.
    void FitInto(const QRect& available);
    void setVisible(bool visible) override;

  private:
    // The comment's box and its problem line; returns its help, for the form.
    QLabel* SetUpComment();
    // The fields, in the scrolled part.
    QWidget* Fields();
    void FitIntoScreen();

    QLabel* introduction_;
    QScrollArea* scroll_;
    QDialogButtonBox* buttons_;
    PayDateEdit* payDate_;
    QLabel* dateProposed_;
    QLabel* dateProblem_;
    QLineEdit* comment_;
    QLabel* commentProblem_;
    QComboBox* groupColumn_;
    std::unique_ptr<ReadingFields> reading_;
    QStringList lookalikes_;
    std::vector<QComboBox*> lookalikeChoices_;  // one per lookalike column
    RunSettings kept_;    // how the roster is read, which the dialog keeps as given
    BankAndBooks money_;  // Run › Bank and Books Settings', kept as given too
};
