#pragma once
// The fields of Run › Settings that say how the roster is read: the
// character between its cells, the column that names each employee once,
// what a row that looks like a spreadsheet's totals is, whether a number
// is read as a spreadsheet shows it, and how its text is written. They
// show a roster's choices and give them back; the dialog lays them out.

#include <QStringList>

#include "payrunwindow/runplans/RunChoices.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QWidget;

class ReadingFields {
  public:
    // `columns` are those the key may be, in header order; the fields are
    // children of `parent`.
    ReadingFields(const QStringList& columns, QWidget* parent);

    void AddTo(QFormLayout& form) const;

    // Shows `choices`; a key the roster lacks is no key.
    void Show(const RunChoices& choices);
    // Puts what the fields show into `choices`.
    void Give(RunChoices& choices) const;

  private:
    QComboBox* separator_;
    QComboBox* key_;
    QComboBox* totals_;
    QCheckBox* numbers_;
    QComboBox* text_;
};
