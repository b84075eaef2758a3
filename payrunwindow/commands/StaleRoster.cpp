#include "payrunwindow/commands/StaleRoster.h"

#include <QCoreApplication>

QString StaleRosterText() {
    return QCoreApplication::translate("StaleRoster",
                                       "The roster changed on disk while it was loaded, so the "
                                       "rows shown may be of two versions of it: reload it (F5) "
                                       "first.");
}
