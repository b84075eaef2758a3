#include "payrunwindow/PayRunHelp.h"

#include <QAction>
#include <QKeySequence>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

namespace {
const QString HelpWindowName = QStringLiteral("payRunHelp");

QTextBrowser* MakeHelpWindow(QWidget* owner) {
    auto* help = new QTextBrowser(owner);
    help->setObjectName(HelpWindowName);
    help->setWindowFlag(Qt::Window);
    help->setAccessibleName(QObject::tr("Pay Run Help"));
    help->setOpenExternalLinks(true);
    help->resize(QSize(720, 640).boundedTo(owner->screen()->availableSize() * 0.9));
    // A window of its own closes on the desktop's Close key, Ctrl+W and
    // Escape.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    keys << QKeySequence(Qt::CTRL | Qt::Key_W) << QKeySequence(Qt::Key_Escape);
    auto* closing = new QAction(help);
    closing->setShortcuts(keys);
    QObject::connect(closing, &QAction::triggered, help, &QWidget::close);
    help->addAction(closing);
    help->setSource(QUrl(QStringLiteral("qrc:/help/payrun.html")));
    help->setWindowTitle(help->documentTitle());
    return help;
}
}  // namespace

void ShowPayRunHelp(QWidget* owner) {
    auto* help = owner->findChild<QTextBrowser*>(HelpWindowName, Qt::FindDirectChildrenOnly);
    if (!help) help = MakeHelpWindow(owner);
    help->show();
    help->raise();
    help->activateWindow();
}
