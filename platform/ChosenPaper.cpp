#include "platform/ChosenPaper.h"

#include <QChildEvent>
#include <QComboBox>
#include <QDialog>
#include <QPrintDialog>

TChosenPaper::TChosenPaper(QPrinter& printer, QPrintDialog& dialog)
    : printer_(printer),
      layout_(printer.pageLayout()),
      printerName_(printer.printerName()),
      format_(printer.outputFormat()) {
    // The page settings are a dialog of its own, a child of the print
    // dialog made when they are asked for.
    dialog.installEventFilter(this);
}

void TChosenPaper::KeepAfterOk() {
    if (!settingsConfirmed_ && printer_.outputFormat() == format_ &&
        printer_.printerName() == printerName_)
        printer_.setPageLayout(layout_);
}

bool TChosenPaper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildPolished) {
        auto* settings = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
        auto* paper =
            settings ? settings->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")) : nullptr;
        if (paper) {
            connect(settings, &QDialog::accepted, this, [this] { settingsConfirmed_ = true; });
            for (int i = 0; i < paper->count(); ++i) {
                if (paper->itemData(i).value<QPageSize>().isEquivalentTo(layout_.pageSize())) {
                    paper->setCurrentIndex(i);
                    break;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
