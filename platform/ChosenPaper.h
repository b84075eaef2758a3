#pragma once
// Carries the paper chosen for a printer through Qt's print dialog. On a
// printer that the system describes by a PPD, the dialog's page settings
// (behind its Properties button) start from the PPD's default paper, and its
// OK writes them to the printer even when they were never confirmed, so the
// paper chosen in Printer setup (or in the last print) would be lost. This
// puts the chosen paper into those settings when they show, and after an OK
// with them never confirmed gives the printer its page layout back.

#include <QObject>
#include <QPageLayout>
#include <QPrinter>
#include <QString>

class QPrintDialog;

class TChosenPaper : public QObject {
  public:
    // Before the dialog runs.
    TChosenPaper(QPrinter& printer, QPrintDialog& dialog);

    // After the dialog's OK.
    void KeepAfterOk();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPrinter& printer_;
    QPageLayout layout_;
    QString printerName_;
    QPrinter::OutputFormat format_;
    bool settingsConfirmed_ = false;
};
