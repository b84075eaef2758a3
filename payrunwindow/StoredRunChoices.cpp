#include "payrunwindow/StoredRunChoices.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <string>
#include <vector>

#include "payrun/KeyColumnGuess.h"
#include "payrunwindow/RosterHeader.h"

namespace {

const QString PayDateKey = QStringLiteral("PayDate");
const QString PayDateProposedKey = QStringLiteral("PayDateProposed");
const QString CommentKey = QStringLiteral("Comment");
const QString GroupColumnKey = QStringLiteral("GroupColumn");
const QString MappedColumnsKey = QStringLiteral("MappedColumns");
const QString MappedInputsKey = QStringLiteral("MappedInputs");
const QString CarriedColumnsKey = QStringLiteral("CarriedColumns");
const QString DelimiterKey = QStringLiteral("Delimiter");
const QString KeyColumnKey = QStringLiteral("KeyColumn");
const QString TotalsRowsKey = QStringLiteral("TotalsRows");
const QString SpreadsheetNumbersKey = QStringLiteral("SpreadsheetNumbers");
const QString TextKey = QStringLiteral("Text");
const QString BankPrefix = QStringLiteral("Bank/");
const QString AccountsPrefix = QStringLiteral("Accounts/");
const QString JournalFormatKey = QStringLiteral("JournalFormat");

// The separators a header may be split by, the comma first.
constexpr char Separators[] = {',', ';', '\t'};
constexpr int DaysInAWeek = 7;

// The settings' group of a roster: its canonical path, with the slashes
// that would nest groups escaped. A file not there (yet) keeps its name.
QString PathGroup(const QString& rosterPath) {
    const QString canonical = QFileInfo(rosterPath).canonicalFilePath();
    const QString path = canonical.isEmpty() ? QFileInfo(rosterPath).absoluteFilePath() : canonical;
    return QStringLiteral("Rosters/") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

// The settings' group of a header: a hash of its names, each with its
// length, so that no two headers share one by where their cells split.
QString HeaderGroup(const std::vector<std::string>& names) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::string& name : names) {
        hash.addData(QByteArray::number(qsizetype(name.size())) + ':');
        hash.addData(QByteArrayView(name.data(), qsizetype(name.size())));
    }
    return QStringLiteral("Headers/") + QString::fromLatin1(hash.result().toHex());
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QStringList ToList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << FromUtf8(text);
    return list;
}

const char* TotalsName(TotalsRows totals) {
    switch (totals) {
        case TotalsRows::LeftOut:
            return "LeftOut";
        case TotalsRows::Paid:
            return "Paid";
        case TotalsRows::Refused:
            break;
    }
    return "Refused";
}

TotalsRows TotalsNamed(const QString& name) {
    if (name == QLatin1String("LeftOut")) return TotalsRows::LeftOut;
    if (name == QLatin1String("Paid")) return TotalsRows::Paid;
    return TotalsRows::Refused;
}

// The separator kept, or the comma all choices had before one was kept.
char SeparatorOf(const QString& kept) {
    return kept.size() == 1 && kept[0].unicode() < 0x80 ? kept[0].toLatin1() : ',';
}

std::optional<TDate> DateOf(const QVariant& kept) {
    const QDate date = QDate::fromString(kept.toString(), Qt::ISODate);
    if (!date.isValid()) return std::nullopt;
    return TDate{date.day(), date.month(), date.year()};
}

// The bank and books settings: each field by its config key, each account
// by its line's name, as the files batch reads name them.
BankAndBooks ReadMoney(QSettings& settings) {
    BankAndBooks money;
    for (std::size_t i = 0; i < BankFieldCount; ++i)
        money.Bank[i] = settings.value(BankPrefix + BankFieldKey(static_cast<BankField>(i)))
                            .toString()
                            .toStdString();
    for (std::size_t i = 0; i < JournalLineCount; ++i)
        money.Accounts[i] =
            settings.value(AccountsPrefix + JournalLineName(static_cast<JournalLine>(i)))
                .toString()
                .toStdString();
    money.Format = JournalFormatNamed(settings.value(JournalFormatKey).toString().toStdString())
                       .value_or(JournalFormat::Csv);
    return money;
}

void WriteMoney(QSettings& settings, const BankAndBooks& money) {
    for (std::size_t i = 0; i < BankFieldCount; ++i)
        settings.setValue(BankPrefix + BankFieldKey(static_cast<BankField>(i)),
                          FromUtf8(money.Bank[i]));
    for (std::size_t i = 0; i < JournalLineCount; ++i)
        settings.setValue(AccountsPrefix + JournalLineName(static_cast<JournalLine>(i)),
                          FromUtf8(money.Accounts[i]));
    settings.setValue(JournalFormatKey, QString::fromLatin1(JournalFormatName(money.Format)));
}

// The choices but the pay date of the group the settings are in; those it
// lacks are the defaults, as in choices kept before they could be chosen.
RunChoices ReadChoices(QSettings& settings) {
    RunChoices choices;
    choices.Run.Comment = settings.value(CommentKey).toString().toStdString();
    choices.GroupColumn = settings.value(GroupColumnKey).toString().toStdString();
    const QStringList mapped = settings.value(MappedColumnsKey).toStringList();
    const QStringList inputs = settings.value(MappedInputsKey).toStringList();
    for (qsizetype i = 0; i < mapped.size() && i < inputs.size(); ++i)
        choices.Run.ColumnMaps.push_back({mapped[i].toStdString(), inputs[i].toStdString()});
    for (const QString& column : settings.value(CarriedColumnsKey).toStringList())
        choices.Run.CarriedColumns.push_back(column.toStdString());
    choices.Run.Delimiter = SeparatorOf(settings.value(DelimiterKey).toString());
    choices.Key = settings.value(KeyColumnKey).toString().toStdString();
    choices.Run.Totals = TotalsNamed(settings.value(TotalsRowsKey).toString());
    if (settings.value(SpreadsheetNumbersKey).toBool())
        choices.Run.Numbers = NumberCells::Spreadsheet;
    if (settings.value(TextKey).toString() == QLatin1String("Windows-1252"))
        choices.Run.Text = RosterText::Windows1252;
    choices.Money = ReadMoney(settings);
    return choices;
}

// Writes every choice but the pay date into the group the settings are in.
void WriteChoices(QSettings& settings, const RunChoices& choices) {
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
    settings.setValue(DelimiterKey, QString(QLatin1Char(choices.Run.Delimiter)));
    settings.setValue(KeyColumnKey, FromUtf8(choices.Key));
    settings.setValue(TotalsRowsKey, QString::fromLatin1(TotalsName(choices.Run.Totals)));
    settings.setValue(SpreadsheetNumbersKey, choices.Run.Numbers == NumberCells::Spreadsheet);
    settings.setValue(TextKey, choices.Run.Text == RosterText::Windows1252
                                   ? QStringLiteral("Windows-1252")
                                   : QStringLiteral("UTF-8"));
    WriteMoney(settings, choices.Money);
}

void WriteDate(QSettings& settings, const TDate& date) {
    settings.setValue(PayDateKey, QDate(date.Year, date.Month, date.Day).toString(Qt::ISODate));
}

TDate WeekAfter(const TDate& date) {
    const QDate next = QDate(date.Year, date.Month, date.Day).addDays(DaysInAWeek);
    return TDate{next.day(), next.month(), next.year()};
}

// The choices kept for the roster's header, the pay date a week after the
// last one confirmed (else `today`): those whose separator splits the
// header into the names they were kept under. The detected separator is
// tried first, as it is the likeliest.
std::optional<RunChoices> KeptForHeader(QSettings& settings, const QString& rosterPath, char likely,
                                        const TDate& today) {
    std::vector<char> order{likely};
    for (const char separator : Separators)
        if (separator != likely) order.push_back(separator);
    for (const char separator : order) {
        const std::vector<std::string> names = HeaderNamesOf(rosterPath, separator);
        if (names.empty()) continue;
        settings.beginGroup(HeaderGroup(names));
        std::optional<RunChoices> kept;
        if (!settings.childKeys().isEmpty()) {
            kept = ReadChoices(settings);
            const std::optional<TDate> last = DateOf(settings.value(PayDateKey));
            kept->PayDate = last ? WeekAfter(*last) : today;
        }
        settings.endGroup();
        if (kept && kept->Run.Delimiter == separator) return kept;
    }
    return std::nullopt;
}

}  // namespace

std::optional<RunChoices> KeptRunChoices(QSettings& settings, const QString& rosterPath) {
    settings.beginGroup(PathGroup(rosterPath));
    std::optional<RunChoices> kept;
    if (const std::optional<TDate> date = DateOf(settings.value(PayDateKey))) {
        kept = ReadChoices(settings);
        kept->PayDate = *date;
        kept->PayDateProposed = settings.value(PayDateProposedKey).toBool();
    }
    settings.endGroup();
    return kept;
}

RunChoices ProposedRunChoices(QSettings& settings, const QString& rosterPath, const TDate& today) {
    const char likely = LikelyDelimiterOf(rosterPath);
    RunChoices choices;
    if (std::optional<RunChoices> kept = KeptForHeader(settings, rosterPath, likely, today)) {
        choices = *kept;
    } else {
        choices.Run.Delimiter = likely;
        const std::vector<std::string> names = HeaderNamesOf(rosterPath, likely);
        if (const auto key = LikelyKeyColumn(names)) choices.Key = names[*key];
        choices.PayDate = today;
    }
    choices.PayDateProposed = true;
    return choices;
}

RunChoices LoadRunChoices(QSettings& settings, const QString& rosterPath, const TDate& today) {
    if (std::optional<RunChoices> kept = KeptRunChoices(settings, rosterPath)) return *kept;
    return ProposedRunChoices(settings, rosterPath, today);
}

void SaveRunChoices(QSettings& settings, const QString& rosterPath, const RunChoices& choices) {
    settings.beginGroup(PathGroup(rosterPath));
    WriteDate(settings, choices.PayDate);
    settings.setValue(PayDateProposedKey, choices.PayDateProposed);
    WriteChoices(settings, choices);
    settings.endGroup();
    const std::vector<std::string> names = HeaderNamesOf(rosterPath, choices.Run.Delimiter);
    if (names.empty()) return;
    settings.beginGroup(HeaderGroup(names));
    if (!choices.PayDateProposed) WriteDate(settings, choices.PayDate);
    WriteChoices(settings, choices);
    settings.endGroup();
}
