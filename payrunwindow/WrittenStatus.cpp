#include "payrunwindow/WrittenStatus.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

namespace {
// Long enough to read the line and reach its button.
constexpr int ShownMs = 30000;
}  // namespace

WrittenStatus::WrittenStatus(QStatusBar* bar)
    : QObject(bar),
      bar_(bar),
      // The window's until the status bar takes it, after its own fields.
      part_(new QWidget(bar->window())),
      button_(new QPushButton(tr("Open Folder"), part_)),
      open_([](const QString& folder) {
          return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
      }) {
    setObjectName(QStringLiteral("writtenStatus"));
    button_->setObjectName(QStringLiteral("openFolder"));
    button_->setAccessibleName(tr("Open Folder"));
    button_->setFlat(true);
    button_->hide();
    auto* layout = new QHBoxLayout(part_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, &WrittenStatus::OpenFolder);
    connect(bar_, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message != message_) button_->hide();
    });
}

void WrittenStatus::Show(const QString& message, const QString& folder) {
    message_ = message;
    folder_ = folder;
    bar_->showMessage(message, ShownMs);
    button_->setAccessibleDescription(QDir::toNativeSeparators(folder));
    button_->setVisible(!folder.isEmpty());
}

void WrittenStatus::OpenFolder() {
    if (!open_(folder_))
        bar_->showMessage(
            tr("The folder %1 could not be opened.").arg(QDir::toNativeSeparators(folder_)),
            ShownMs);
}
