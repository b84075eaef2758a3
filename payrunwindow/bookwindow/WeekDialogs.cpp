#include "payrunwindow/bookwindow/WeekDialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QDate DateOf(const std::string& text) {
    return QDate::fromString(QString::fromStdString(text), Qt::ISODate);
}

std::string TextOf(const QDate& date) { return date.toString(Qt::ISODate).toStdString(); }

QDateEdit* DateEdit(const QDate& date) {
    auto* edit = new QDateEdit(date);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return edit;
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void EnableOk(QDialog* dialog, bool enabled) {
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
        buttons->button(QDialogButtonBox::Ok)->setEnabled(enabled);
}
}  // namespace

QDate ProposedPayDate(const std::vector<WeekInfo>& weeks, const QDate& today) {
    for (auto week = weeks.rbegin(); week != weeks.rend(); ++week)
        if (!week->Corrects) return DateOf(week->PayDate).addDays(7);
    return today.addDays((Qt::Friday - today.dayOfWeek() + 7) % 7);
}

NewWeekDialog::NewWeekDialog(const QDate& payDate, bool hasWeeks, QWidget* parent)
    : QDialog(parent),
      payDate_(DateEdit(payDate)),
      empty_(new QRadioButton(tr("&Empty"))),
      copy_(new QRadioButton(tr("&Copied from last week"))),
      sheet_(new QRadioButton(tr("From a &time sheet:"))),
      sheetPath_(new QLineEdit) {
    setWindowTitle(tr("New Week"));
    setObjectName(QStringLiteral("newWeekDialog"));
    payDate_->setAccessibleName(tr("Pay date"));
    sheetPath_->setAccessibleName(tr("Time sheet"));
    auto* browse = new QPushButton(tr("&Browse…"));
    connect(browse, &QPushButton::clicked, this, &NewWeekDialog::ChooseTimeSheet);
    copy_->setEnabled(hasWeeks);
    (hasWeeks ? copy_ : empty_)->setChecked(true);
    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(sheet_);
    sheetRow->addWidget(sheetPath_, 1);
    sheetRow->addWidget(browse);
    auto* hours = new QVBoxLayout;
    hours->addWidget(empty_);
    hours->addWidget(copy_);
    hours->addLayout(sheetRow);
    auto* form = new QFormLayout;
    form->addRow(tr("&Pay date:"), payDate_);
    form->addRow(tr("Hours:"), hours);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
    for (QRadioButton* button : {empty_, copy_, sheet_})
        connect(button, &QRadioButton::toggled, this, &NewWeekDialog::UpdateOk);
    connect(sheetPath_, &QLineEdit::textChanged, this, &NewWeekDialog::UpdateOk);
    UpdateOk();
}

void NewWeekDialog::ChooseTimeSheet() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Choose a Time Sheet"), {}, tr("Time sheets (*.csv *.CSV *.txt);;All files (*)"));
    if (path.isEmpty()) return;
    sheetPath_->setText(path);
    sheet_->setChecked(true);
}

void NewWeekDialog::UpdateOk() {
    EnableOk(this, !sheet_->isChecked() || !sheetPath_->text().trimmed().isEmpty());
}

NewWeek NewWeekDialog::Week() const {
    NewWeek week;
    week.PayDate = TextOf(payDate_->date());
    week.CopyHours = copy_->isChecked();
    if (sheet_->isChecked()) week.TimeSheet = sheetPath_->text().trimmed().toStdString();
    return week;
}

OffCycleDialog::OffCycleDialog(const QDate& payDate, const std::vector<WeekInfo>& weeks,
                               const std::vector<StandingEmployee>& employees, QWidget* parent)
    : QDialog(parent),
      payDate_(DateEdit(payDate)),
      corrected_(new QComboBox),
      employees_(new QListWidget) {
    setWindowTitle(tr("Off-cycle Week"));
    setObjectName(QStringLiteral("offCycleDialog"));
    payDate_->setAccessibleName(tr("Pay date"));
    corrected_->setAccessibleName(tr("Week corrected"));
    employees_->setAccessibleName(tr("Employees paid"));
    for (auto week = weeks.rbegin(); week != weeks.rend(); ++week)
        if (week->Closed && !week->Corrects)
            corrected_->addItem(tr("Week of %1").arg(QString::fromStdString(week->PayDate)),
                                QVariant::fromValue(static_cast<qint64>(week->Id)));
    for (const StandingEmployee& employee : employees) {
        if (!employee.Active) continue;
        QString text = QString::fromStdString(employee.Key);
        if (!employee.Cells.empty() && !employee.Cells.front().empty())
            text += QStringLiteral(" — ") + QString::fromStdString(employee.Cells.front());
        auto* item = new QListWidgetItem(text, employees_);
        item->setData(Qt::UserRole, QString::fromStdString(employee.Key));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto* form = new QFormLayout;
    form->addRow(tr("&Pay date:"), payDate_);
    form->addRow(tr("&Corrects:"), corrected_);
    form->addRow(tr("&Employees:"), employees_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
    connect(employees_, &QListWidget::itemChanged, this, &OffCycleDialog::UpdateOk);
    UpdateOk();
}

void OffCycleDialog::UpdateOk() {
    EnableOk(this, corrected_->count() > 0 && !Week().Employees.empty());
}

NewWeek OffCycleDialog::Week() const {
    NewWeek week;
    week.PayDate = TextOf(payDate_->date());
    if (corrected_->count() > 0) week.Corrects = corrected_->currentData().toLongLong();
    for (int i = 0; i < employees_->count(); ++i)
        if (employees_->item(i)->checkState() == Qt::Checked)
            week.Employees.push_back(
                employees_->item(i)->data(Qt::UserRole).toString().toStdString());
    return week;
}
