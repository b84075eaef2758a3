#include "platform/HelpViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

#include "platform/MessageBox.h"
#include "platform/Window.h"

namespace {
constexpr uint ExecStarted = 33;
constexpr uint ExecFileNotFound = 2;

QString& HelpFolder() {
    static QString folder;
    return folder;
}

QString DocumentFor(const QString& helpFile) {
    const QString folder = HelpFolder().isEmpty() ? QStringLiteral(":/help") : HelpFolder();
    return folder + QLatin1Char('/') + QFileInfo(helpFile).completeBaseName() +
           QStringLiteral(".html");
}

QUrl UrlOf(const QString& path) {
    return path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                             : QUrl::fromLocalFile(path);
}

class THelpViewer : public QTextBrowser {
  public:
    explicit THelpViewer(QWidget* owner) : QTextBrowser(owner) {
        setWindowFlag(Qt::Window);
        setAttribute(Qt::WA_DeleteOnClose);
        setOpenExternalLinks(true);
        connect(this, &QTextBrowser::sourceChanged, this, [this] {
            setWindowTitle(documentTitle().isEmpty() ? QStringLiteral("Help") : documentTitle());
        });
    }
};
}  // namespace

uint WinExec(const char* cmdLine, int cmdShow) {
    const QStringList words =
        QString::fromUtf8(cmdLine).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 2 ||
        words[0].compare(QStringLiteral("winhelp.exe"), Qt::CaseInsensitive) != 0)
        return ExecFileNotFound;
    const QString document = DocumentFor(words[1]);
    QFile file(document);
    if (!file.open(QIODevice::ReadOnly)) return ExecFileNotFound;

    QWidget* owner = WidgetOf(HMainWindow);
    THelpViewer* viewer = owner ? owner->findChild<THelpViewer*>() : nullptr;
    if (!viewer) viewer = new THelpViewer(owner);
    viewer->setSource(UrlOf(document));
    ShowWindow(viewer, cmdShow);
    viewer->raise();
    viewer->activateWindow();
    return ExecStarted;
}

void SetHelpFolder(const QString& folder) { HelpFolder() = folder; }
