#include "payrunwindow/ReloadBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ReloadBar::ReloadBar(QWidget* parent)
    : QFrame(parent), message_(new QLabel(this)), reload_(new QPushButton(tr("Re&load"), this)) {
    setObjectName(QStringLiteral("reloadBar"));
    setAccessibleName(tr("Roster changed on disk"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    message_->setForegroundRole(QPalette::ToolTipText);
    message_->setWordWrap(true);
    auto* dismiss = new QPushButton(tr("&Dismiss"), this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(message_, 1);
    layout->addWidget(reload_);
    layout->addWidget(dismiss);
    connect(reload_, &QPushButton::clicked, this, [this] {
        hide();
        emit ReloadAsked();
    });
    connect(dismiss, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void ReloadBar::Offer(const QString& name, bool fileExists, bool mixed) {
    if (mixed)
        message_->setText(tr("%1 changed on disk while it was loaded. The table may show rows of "
                             "both versions; reload it to export or print.")
                              .arg(name));
    else
        message_->setText(
            fileExists
                ? tr("%1 has changed on disk. The table shows it as it was when opened.").arg(name)
                : tr("%1 is no longer on disk. The table shows it as it was when opened.")
                      .arg(name));
    setAccessibleDescription(message_->text());
    reload_->setEnabled(fileExists);
    show();
}
