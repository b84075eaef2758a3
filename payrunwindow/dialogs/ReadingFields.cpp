#include "payrunwindow/dialogs/ReadingFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QObject>
#include <QString>
#include <QVariant>
#include <algorithm>

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QComboBox* Combo(const QString& name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setAccessibleName(name);
    return combo;
}

// Selects the entry whose data is `data`; where none has it, the first.
void SelectData(QComboBox& combo, const QVariant& data) {
    combo.setCurrentIndex(std::max(0, combo.findData(data)));
}

}  // namespace

ReadingFields::ReadingFields(const QStringList& columns, QWidget* parent)
    : separator_(Combo(QObject::tr("Cells separated by"), parent)),
      key_(Combo(QObject::tr("One employee, one row"), parent)),
      totals_(Combo(QObject::tr("Rows that look like totals"), parent)),
      numbers_(new QCheckBox(
          QObject::tr("Read &numbers as a spreadsheet shows them: $24.03, 1,234.50, (12.50), "
                      "3.07%"),
          parent)),
      text_(Combo(QObject::tr("Text of the roster"), parent)) {
    separator_->addItem(QObject::tr("Commas"), int(','));
    separator_->addItem(QObject::tr("Semicolons"), int(';'));
    separator_->addItem(QObject::tr("Tabs"), int('\t'));

    key_->addItem(QObject::tr("Not checked: an employee may have several rows"), QString());
    for (const QString& column : columns) key_->addItem(column, column);
    key_->setAccessibleDescription(
        QObject::tr("The column whose cells name each employee once: a row repeating an "
                    "earlier row's cell there is a problem."));

    totals_->addItem(QObject::tr("Are refused: a problem, paying nobody"),
                     int(TotalsRows::Refused));
    totals_->addItem(QObject::tr("Are left out of the run"), int(TotalsRows::LeftOut));
    totals_->addItem(QObject::tr("Are paid as employees"), int(TotalsRows::Paid));

    numbers_->setAccessibleName(QObject::tr("Read numbers as a spreadsheet shows them"));

    text_->addItem(QObject::tr("UTF-8"), int(RosterText::Utf8));
    text_->addItem(QObject::tr("Windows-1252 (Western European)"), int(RosterText::Windows1252));
}

void ReadingFields::AddTo(QFormLayout& form) const {
    form.addRow(QObject::tr("One &employee, one row:"), key_);
    form.addRow(QObject::tr("Cells &separated by:"), separator_);
    form.addRow(QObject::tr("Te&xt of the roster:"), text_);
    form.addRow(static_cast<QWidget*>(nullptr), numbers_);
    form.addRow(QObject::tr("Rows that look like &totals:"), totals_);
}

void ReadingFields::Show(const RunChoices& choices) {
    const int separator = static_cast<unsigned char>(choices.Run.Delimiter);
    // A separator other than these three, kept from elsewhere, stays so.
    if (separator_->findData(separator) < 0)
        separator_->addItem(QObject::tr("“%1”").arg(QChar(separator)), separator);
    SelectData(*separator_, separator);
    SelectData(*key_, Utf8(choices.Key));
    SelectData(*totals_, int(choices.Run.Totals));
    numbers_->setChecked(choices.Run.Numbers == NumberCells::Spreadsheet);
    SelectData(*text_, int(choices.Run.Text));
}

void ReadingFields::Give(RunChoices& choices) const {
    choices.Run.Delimiter = static_cast<char>(separator_->currentData().toInt());
    choices.Key = key_->currentData().toString().toStdString();
    choices.Run.Totals = static_cast<TotalsRows>(totals_->currentData().toInt());
    choices.Run.Numbers = numbers_->isChecked() ? NumberCells::Spreadsheet : NumberCells::Plain;
    choices.Run.Text = static_cast<RosterText>(text_->currentData().toInt());
}
