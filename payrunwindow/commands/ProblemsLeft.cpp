#include "payrunwindow/commands/ProblemsLeft.h"

#include <QCoreApplication>

QString ProblemsLeftText(const QString& refused, qint64 problems) {
    return QCoreApplication::translate("ProblemsLeft",
                                       "%1 (%n left): fix them in the roster first "
                                       "(File › Open in Spreadsheet), then reload it (F5).",
                                       nullptr, static_cast<int>(problems))
        .arg(refused);
}
