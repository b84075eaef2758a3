/*
 * Turns a help command line into a document path, checks that it can be read, and shows it in a
 * browser window. A viewer still among the main window's children is reused and just given the new
 * page; without a main window, each successful call makes a new one. The folder sits in one static
 * string that is read at each call, so a change takes effect from the next command on.
 */
#include "platform/HelpViewer.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QList>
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

// Any directory and the last extension are dropped: "docs/form.v2.hlp" becomes
// ":/help/form.v2.html" in the default folder.
QString DocumentFor(const QString& helpFile) {
    const QString folder = HelpFolder().isEmpty() ? QStringLiteral(":/help") : HelpFolder();
    return folder + QLatin1Char('/') + QFileInfo(helpFile).completeBaseName() +
           QStringLiteral(".html");
}

// QFile opens an embedded file as ":/help/a.html", but a URL for it has to read
// "qrc:/help/a.html".
QUrl UrlOf(const QString& path) {
    return path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                             : QUrl::fromLocalFile(path);
}

class THelpViewer : public QTextBrowser {
  public:
    explicit THelpViewer(QWidget* owner) : QTextBrowser(owner) {
        setWindowFlag(Qt::Window);
        // Closing deletes the viewer instead of hiding it, so a later command builds a fresh one.
        setAttribute(Qt::WA_DeleteOnClose);
        setOpenExternalLinks(true);
        // A window of its own closes as a document window does, and as a
        // dialog does on Escape; Ctrl+W even where the desktop's Close key
        // is another.
        QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
        if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
            keys << QKeySequence(Qt::CTRL | Qt::Key_W);
        keys << QKeySequence::keyBindings(QKeySequence::Cancel);
        auto* closing = new QAction(this);
        closing->setShortcuts(keys);
        connect(closing, &QAction::triggered, this, &QWidget::close);
        addAction(closing);
        // The title belongs to the page, so it is taken again whenever the source changes.
        connect(this, &QTextBrowser::sourceChanged, this, [this] {
            setWindowTitle(documentTitle().isEmpty() ? QStringLiteral("Help") : documentTitle());
        });
    }
};
}  // namespace

uint WinExec(const char* cmdLine, int cmdShow) {
    const QStringList words =
        QString::fromUtf8(cmdLine).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The line is split at blanks and quotes mean nothing, so a file name with a space makes three
    // words and is refused.
    if (words.size() != 2 ||
        words[0].compare(QStringLiteral("winhelp.exe"), Qt::CaseInsensitive) != 0)
        return ExecFileNotFound;
    const QString document = DocumentFor(words[1]);
    // Opened only to learn whether it can be read, before a window appears; the viewer loads the
    // page itself by URL.
    QFile file(document);
    if (!file.open(QIODevice::ReadOnly)) return ExecFileNotFound;

    QWidget* owner = WidgetOf(HMainWindow);
    THelpViewer* viewer = owner ? owner->findChild<THelpViewer*>() : nullptr;
    if (!viewer) viewer = new THelpViewer(owner);
    viewer->setSource(UrlOf(document));
    ShowWindow(viewer, cmdShow);
    // A reused viewer may lie behind other windows.
    viewer->raise();
    viewer->activateWindow();
    return ExecStarted;
}

void SetHelpFolder(const QString& folder) { HelpFolder() = folder; }
