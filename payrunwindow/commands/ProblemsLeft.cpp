#include "payrunwindow/commands/ProblemsLeft.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "payrunwindow/runplans/WindowWords.h"

namespace {
// Past these, the list says how many more the Problems dock shows.
constexpr std::size_t WarningsListedAtMost = 10;

QString Translated(const char* text, int count = -1) {
    return QCoreApplication::translate("ProblemsLeft", text, nullptr, count);
}

std::size_t Warnings(const PaidRoster& roster) {
    return roster.Findings().size() - roster.ProblemCount();
}
}  // namespace

QString ProblemsLeftText(const QString& refused, qint64 problems) {
    return Translated(
               "%1 (%n left): fix them in the roster first "
               "(File › Open in Spreadsheet), then reload it (F5).",
               static_cast<int>(problems))
        .arg(refused);
}

QString WarningsListed(const PaidRoster& roster) {
    QStringList lines;
    std::size_t listed = 0;
    for (const RosterFinding& finding : roster.Findings()) {
        if (!finding.Warning) continue;
        if (++listed > WarningsListedAtMost) break;
        const QString what = QString::fromStdString(WindowWords(finding.Kind, finding.What));
        lines << (finding.Line > 0 ? Translated("Line %1: %2").arg(finding.Line).arg(what) : what);
    }
    const std::size_t warnings = Warnings(roster);
    if (warnings > WarningsListedAtMost)
        lines << Translated("… and %1 more, listed in the Problems dock.")
                     .arg(warnings - WarningsListedAtMost);
    return lines.join(QLatin1Char('\n'));
}

bool WarningsAgreement::Agreed(QWidget* parent, const std::shared_ptr<const PaidRoster>& roster) {
    if (!roster || Warnings(*roster) == 0 || agreed_.lock() == roster) return true;
    QMessageBox box(QMessageBox::Question, Translated("Pay over the Warnings?"),
                    Translated("The roster has %1 warnings. Pay it anyway?").arg(Warnings(*roster)),
                    QMessageBox::NoButton, parent);
    if (Warnings(*roster) == 1) box.setText(Translated("The roster has 1 warning. Pay it anyway?"));
    box.setObjectName(QStringLiteral("warningsQuestion"));
    box.setInformativeText(WarningsListed(*roster));
    QPushButton* pay = box.addButton(Translated("Pay anyway"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(pay);
    box.exec();
    if (box.clickedButton() != pay) return false;
    agreed_ = roster;
    return true;
}
