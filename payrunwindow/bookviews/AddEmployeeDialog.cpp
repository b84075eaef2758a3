#include "payrunwindow/bookviews/AddEmployeeDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "book/BookSchema.h"
#include "engine/ReadNumber.h"
#include "engine/ValueTable.h"

namespace {
QLineEdit* AddBox(QFormLayout* form, const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(name);
    form->addRow(name + QLatin1Char(':'), box);
    return box;
}

// An empty box is 0, as an empty cell of a roster.
bool ReadInput(const QLineEdit* box, double& value) {
    const std::string text = box->text().trimmed().toStdString();
    value = 0;
    return text.empty() || ReadNumber(text, value);
}
}  // namespace

AddEmployeeDialog::AddEmployeeDialog(const std::string& keyColumn,
                                     const std::vector<std::string>& carried,
                                     std::set<std::string> keys, bool weekOpen, QWidget* parent)
    : QDialog(parent), keys_(std::move(keys)) {
    setWindowTitle(tr("Add Employee"));
    auto* form = new QFormLayout;
    key_ = AddBox(form, QString::fromStdString(keyColumn), this);
    for (const std::string& column : carried)
        cells_.push_back(AddBox(form, QString::fromStdString(column), this));
    for (const int slot : StandingInputSlots)
        inputs_.push_back(AddBox(form, QString::fromLatin1(ValueIndexName(slot)), this));
    active_ = new QCheckBox(tr("Employed (active)"), this);
    active_->setChecked(true);
    form->addRow(active_);
    if (weekOpen) {
        openWeek_ = new QCheckBox(tr("Add a row for them to this week"), this);
        openWeek_->setChecked(true);
        form->addRow(openWeek_);
    }
    why_ = new QLabel(this);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("Add"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(why_);
    layout->addWidget(buttons_);
    connect(key_, &QLineEdit::textChanged, this, &AddEmployeeDialog::Check);
    for (QLineEdit* input : inputs_)
        connect(input, &QLineEdit::textChanged, this, &AddEmployeeDialog::Check);
    Check();
}

void AddEmployeeDialog::Check() {
    const std::string key = key_->text().trimmed().toStdString();
    QString why;
    if (key.empty())
        why = tr("Type the new employee's %1.").arg(key_->accessibleName());
    else if (keys_.count(key))
        why = tr("An employee has the %1 %2 already.").arg(key_->accessibleName(), key_->text());
    for (std::size_t i = 0; why.isEmpty() && i < inputs_.size(); ++i) {
        double value = 0;
        if (!ReadInput(inputs_[i], value))
            why = tr("%1 is not a number.").arg(inputs_[i]->accessibleName());
    }
    why_->setText(why);
    why_->setVisible(!why.isEmpty());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
}

StandingEmployee AddEmployeeDialog::NewEmployee() const {
    StandingEmployee employee;
    employee.Key = key_->text().trimmed().toStdString();
    for (const QLineEdit* cell : cells_) employee.Cells.push_back(cell->text().toStdString());
    for (std::size_t i = 0; i < inputs_.size(); ++i) ReadInput(inputs_[i], employee.Inputs[i]);
    employee.Active = active_->isChecked();
    return employee;
}

bool AddEmployeeDialog::ToOpenWeek() const { return openWeek_ && openWeek_->isChecked(); }
