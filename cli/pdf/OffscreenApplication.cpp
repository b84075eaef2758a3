#include "cli/pdf/OffscreenApplication.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

// Qt's own notes (a missing runtime folder, font fallbacks) are no concern of
// a script.
void PassOnSeriousQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quorvel-cli: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

SeriousQtMessagesOnly::SeriousQtMessagesOnly() { qInstallMessageHandler(PassOnSeriousQtMessages); }

OffscreenApplication::OffscreenApplication() : application_(argumentCount_, arguments_) {}
