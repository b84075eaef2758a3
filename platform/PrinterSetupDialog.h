#pragma once
// The printer setup dialog: which printer the next print goes to, one of the
// system's printers or Print to PDF, and its page settings (paper,
// orientation, margins). It opens on the printer as it stands, and OK leaves
// the choices in it; Cancel changes nothing.

#include <QDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <vector>

#include "platform/Printer.h"

class QComboBox;
class QDoubleSpinBox;
class QPrinter;
class QRadioButton;

class TPrinterSetupDialog : public QDialog {
    Q_OBJECT

  public:
    // `printers` are the system's printers to offer; Print to PDF is
    // offered after them.
    TPrinterSetupDialog(QPrinter& device, std::vector<TSystemPrinter> printers, QWidget* owner);

    // The name of the Print to PDF entry.
    static QString PdfEntryName();

  protected:
    void accept() override;

  private:
    // Fills the paper list with what the printer of `entry` takes, keeping
    // `keep` chosen when that printer has it.
    void ListPaper(int entry, const QPageSize& keep);
    bool IsPdf(int entry) const;

    QPrinter& device_;
    std::vector<TSystemPrinter> printers_;
    QPageLayout::Unit marginUnit_;
    QMarginsF margins_;       // the device's, in marginUnit_
    QMarginsF shownMargins_;  // as the boxes first showed them
    QComboBox* printerList_;
    QComboBox* paperList_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QDoubleSpinBox* left_;
    QDoubleSpinBox* top_;
    QDoubleSpinBox* right_;
    QDoubleSpinBox* bottom_;
};
