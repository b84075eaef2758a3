#include "payrunwindow/dialogs/PayDateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QWidgetAction>
#include <string>

#include "payrun/PayDate.h"

namespace {
constexpr int EarliestYear = 1000;
const QDate Example(2026, 12, 18);

QString IsoText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

// The desktop's short date, its year always in four digits.
QString ShortFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}
}  // namespace

std::optional<QDate> ReadTypedDate(const QString& text) {
    const QString typed = text.trimmed();
    TDate iso{};
    if (!ReadPayDate(typed.toStdString(), iso)) return QDate(iso.Year, iso.Month, iso.Day);
    const QDate local = QLocale().toDate(typed, ShortFormat());
    if (local.isValid() && local.year() >= EarliestYear) return local;
    return std::nullopt;
}

PayDateEdit::PayDateEdit(QWidget* parent) : QLineEdit(parent) {
    setAccessibleName(tr("Pay date"));
    setPlaceholderText(
        tr("%1 or %2").arg(IsoText(Example), QLocale().toString(Example, ShortFormat())));
    QIcon icon = QIcon::fromTheme(QStringLiteral("x-office-calendar"));
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    QAction* calendar = addAction(icon, QLineEdit::TrailingPosition);
    calendar->setToolTip(tr("Pick the pay date from a calendar"));
    connect(calendar, &QAction::triggered, this, &PayDateEdit::PickFromCalendar);
}

void PayDateEdit::SetDate(const QDate& date) { setText(IsoText(date)); }

QString PayDateEdit::Problem() const {
    if (Date()) return {};
    return tr("\"%1\" is no date: type the pay date as %2 or %3.")
        .arg(text().trimmed(), IsoText(Example), QLocale().toString(Example, ShortFormat()));
}

// Made when first asked for: most pay dates are typed, or kept.
void PayDateEdit::PickFromCalendar() {
    if (!calendarMenu_) {
        calendarMenu_ = new QMenu(this);
        auto* calendar = new QCalendarWidget(calendarMenu_);
        auto* holder = new QWidgetAction(calendarMenu_);
        holder->setDefaultWidget(calendar);
        calendarMenu_->addAction(holder);
        connect(calendar, &QCalendarWidget::clicked, this, [this](const QDate& date) {
            SetDate(date);
            calendarMenu_->close();
        });
    }
    calendarMenu_->findChild<QCalendarWidget*>()->setSelectedDate(
        Date().value_or(QDate::currentDate()));
    calendarMenu_->popup(mapToGlobal(rect().bottomLeft()));
}
