#include "payrunwindow/bookwindow/WeekExports.h"

#include <QWidget>

#include "book/WeekRoster.h"
#include "payrun/PayDate.h"
#include "payrunwindow/commands/Exports.h"

RunChoices WeekChoices(const WeekContent& week) {
    RunChoices choices;
    choices.Run = WeekSettings(week);
    ReadPayDate(week.Info.PayDate, choices.PayDate);
    choices.GroupColumn = week.Info.GroupColumn.value_or(std::string());
    choices.Key = week.KeyColumn;
    return choices;
}

WeekExports::WeekExports(QWidget* parent)
    : QObject(parent),
      exports_(new Exports(parent, ShownRun{
                                       [this] { return week_ ? bookPath_ : QString(); },
                                       [this] { return WeekRunChoices(); },
                                       [] { return qint64{0}; },
                                       [this] { return WeekColumns(); },
                                       {},
                                       [this](ExportKind kind) { return BookKeepsSettings(kind); },
                                   })) {}

RunChoices WeekExports::WeekRunChoices() const {
    RunChoices choices = week_ ? WeekChoices(*week_) : RunChoices();
    choices.Money = money_;
    return choices;
}

QStringList WeekExports::WeekColumns() const {
    QStringList carried;
    if (!week_) return carried;
    carried << QString::fromStdString(week_->KeyColumn);
    for (const std::string& column : week_->CarriedColumns)
        carried << QString::fromStdString(column);
    return carried;
}

void WeekExports::SetWeek(std::shared_ptr<const WeekContent> week, const QString& bookPath) {
    week_ = std::move(week);
    bookPath_ = bookPath;
}

void WeekExports::Choose(ExportKind kind) {
    if (!Exportable(kind)) return;
    HandWeek();
    exports_->Choose(kind);
}

void WeekExports::Start(ExportKind kind, const QString& target, const EmployeeFileNames& names) {
    if (!Exportable(kind)) return;
    HandWeek();
    exports_->Start(kind, target, names);
}

bool WeekExports::Exportable(ExportKind kind) {
    if (!week_) return false;
    if (week_->Info.Closed || kind == ExportKind::Prenotes) return true;
    emit Refused(tr("The week of %1 is still open: its exports are written once it is closed, so "
                    "that they are what was paid.")
                     .arg(QString::fromStdString(week_->Info.PayDate)));
    return false;
}

bool WeekExports::BookKeepsSettings(ExportKind kind) {
    const bool ready = HasSettingsFor(money_, kind);
    if (!ready) emit SettingsWanted(kind);
    return ready;
}

// The export pays the week written as a roster, made on its own thread.
// The runner is only replaced between exports, never while one calls it.
void WeekExports::HandWeek() {
    if (exports_->Running()) return;
    exports_->SetRunner([week = week_, prenoted = prenoted_](const ExportRequest& request,
                                                             const std::atomic<bool>& cancelled,
                                                             const ExportProgress& progress) {
        ExportRequest held = request;
        held.Held = std::make_shared<CellRoster>(WeekRoster(*week));
        held.PrenotedBefore = *prenoted;
        return RunExport(held, cancelled, progress);
    });
}
