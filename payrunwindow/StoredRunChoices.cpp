#include "payrunwindow/StoredRunChoices.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

const QString PayDateKey = QStringLiteral("PayDate");
const QString CommentKey = QStringLiteral("Comment");
const QString GroupColumnKey = QStringLiteral("GroupColumn");
const QString MappedColumnsKey = QStringLiteral("MappedColumns");
const QString MappedInputsKey = QStringLiteral("MappedInputs");
const QString CarriedColumnsKey = QStringLiteral("CarriedColumns");
const QString DelimiterKey = QStringLiteral("Delimiter");
const QString TotalsKey = QStringLiteral("TotalsRows");
const QString NumbersKey = QStringLiteral("SpreadsheetNumbers");
const QString TextKey = QStringLiteral("Windows1252");

// The settings' group of a roster: its canonical path, with the slashes
// that would nest groups escaped. A file not there (yet) keeps its name.
QString GroupOf(const QString& rosterPath) {
    const QString canonical = QFileInfo(rosterPath).canonicalFilePath();
    const QString path = canonical.isEmpty() ? QFileInfo(rosterPath).absoluteFilePath() : canonical;
    return QStringLiteral("Rosters/") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QStringList ToList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << FromUtf8(text);
    return list;
}

// How the roster is read: its separator, its totals rows, its numbers and
// its text; choices kept before these were offered read as the defaults.
void LoadReading(QSettings& settings, RunSettings& run) {
    const QString delimiter = settings.value(DelimiterKey).toString();
    if (delimiter.size() == 1 && delimiter.at(0).unicode() < 0x80)
        run.Delimiter = delimiter.at(0).toLatin1();
    const int totals = settings.value(TotalsKey, static_cast<int>(run.Totals)).toInt();
    if (totals >= 0 && totals <= static_cast<int>(TotalsRows::Paid))
        run.Totals = static_cast<TotalsRows>(totals);
    if (settings.value(NumbersKey).toBool()) run.Numbers = NumberCells::Spreadsheet;
    if (settings.value(TextKey).toBool()) run.Text = RosterText::Windows1252;
}

void SaveReading(QSettings& settings, const RunSettings& run) {
    settings.setValue(DelimiterKey, QString(QChar::fromLatin1(run.Delimiter)));
    settings.setValue(TotalsKey, static_cast<int>(run.Totals));
    settings.setValue(NumbersKey, run.Numbers == NumberCells::Spreadsheet);
    settings.setValue(TextKey, run.Text == RosterText::Windows1252);
}

}  // namespace

RunChoices LoadRunChoices(QSettings& settings, const QString& rosterPath, const TDate& today) {
    RunChoices choices;
    choices.PayDate = today;
    settings.beginGroup(GroupOf(rosterPath));
    const QDate date = QDate::fromString(settings.value(PayDateKey).toString(), Qt::ISODate);
    if (date.isValid()) choices.PayDate = TDate{date.day(), date.month(), date.year()};
    choices.Run.Comment = settings.value(CommentKey).toString().toStdString();
    choices.GroupColumn = settings.value(GroupColumnKey).toString().toStdString();
    const QStringList mapped = settings.value(MappedColumnsKey).toStringList();
    const QStringList inputs = settings.value(MappedInputsKey).toStringList();
    for (qsizetype i = 0; i < mapped.size() && i < inputs.size(); ++i)
        choices.Run.ColumnMaps.push_back({mapped[i].toStdString(), inputs[i].toStdString()});
    for (const QString& column : settings.value(CarriedColumnsKey).toStringList())
        choices.Run.CarriedColumns.push_back(column.toStdString());
    LoadReading(settings, choices.Run);
    settings.endGroup();
    return choices;
}

void SaveRunChoices(QSettings& settings, const QString& rosterPath, const RunChoices& choices) {
    settings.beginGroup(GroupOf(rosterPath));
    const TDate& date = choices.PayDate;
    settings.setValue(PayDateKey, QDate(date.Year, date.Month, date.Day).toString(Qt::ISODate));
    settings.setValue(CommentKey, FromUtf8(choices.Run.Comment));
    settings.setValue(GroupColumnKey, FromUtf8(choices.GroupColumn));
    QStringList mapped;
    QStringList inputs;
    for (const ColumnMap& map : choices.Run.ColumnMaps) {
        mapped << FromUtf8(map.Column);
        inputs << FromUtf8(map.Input);
    }
    settings.setValue(MappedColumnsKey, mapped);
    settings.setValue(MappedInputsKey, inputs);
    settings.setValue(CarriedColumnsKey, ToList(choices.Run.CarriedColumns));
    SaveReading(settings, choices.Run);
    settings.endGroup();
}
