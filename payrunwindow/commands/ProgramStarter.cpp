#include "payrunwindow/commands/ProgramStarter.h"

#include <QProcess>

ProgramStarter DetachedStarter() {
    return [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}
