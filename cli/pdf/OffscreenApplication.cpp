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

// QGuiApplication keeps referring to its arguments for as long as it lives.
char Program[] = "quorvel-cli";
char PlatformOption[] = "-platform";
char Platform[] = "offscreen";
char* Arguments[] = {Program, PlatformOption, Platform, nullptr};
int ArgumentCount = 3;

}  // namespace

std::unique_ptr<QGuiApplication> StartOffscreenApplication() {
    qInstallMessageHandler(PassOnSeriousQtMessages);
    return std::make_unique<QGuiApplication>(ArgumentCount, Arguments);
}
