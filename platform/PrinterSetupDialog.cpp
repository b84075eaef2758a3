/*
 * Shows a printer's settings as a form and writes them back together when the user presses OK. The
 * constructor reads the device and fills the lists; from then on the widgets hold the choices, and
 * the device stays as it was until accept(). Positions in the printer list match those in
 * printers_, with one more entry at the end for PDF, so that vector must not change once the list
 * is filled. Choosing another printer refills the paper list through ListPaper, which tries to
 * keep the paper already chosen.
 */
#include "platform/PrinterSetupDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {
// Print to PDF, or a printer that reports no paper of its own, offers these.
QList<QPageSize> UsualPageSizes() {
    QList<QPageSize> sizes;
    for (const QPageSize::PageSizeId id :
         {QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid,
          QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B4, QPageSize::B5})
        sizes << QPageSize(id);
    return sizes;
}

int IndexOfPaper(const QComboBox& list, const QPageSize& size) {
    if (!size.isValid()) return -1;
    for (int i = 0; i < list.count(); ++i) {
        // Equivalence compares the dimensions and not the name, so a printer's own name for A4
        // still matches A4.
        if (list.itemData(i).value<QPageSize>().isEquivalentTo(size)) return i;
    }
    return -1;
}

QDoubleSpinBox* MarginBox(const QString& name, QPageLayout::Unit unit, double value) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    const bool inches = unit == QPageLayout::Inch;
    box->setDecimals(2);
    // The box clamps to this range and rounds to two decimals, so the value it shows can differ
    // from the one passed in; accept() allows for that.
    box->setRange(0, inches ? 4 : 100);
    box->setSingleStep(inches ? 0.05 : 1);
    box->setSuffix(inches ? QStringLiteral(" in") : QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}
}  // namespace

TPrinterSetupDialog::TPrinterSetupDialog(QPrinter& device, std::vector<TSystemPrinter> printers,
                                         QWidget* owner)
    : QDialog(owner),
      device_(device),
      printers_(std::move(printers)),
      // Margins in the unit of the paper the user's country uses.
      marginUnit_(LocaleUsesLetter(QLocale::system()) ? QPageLayout::Inch
                                                      : QPageLayout::Millimeter),
      printerList_(new QComboBox),
      paperList_(new QComboBox),
      portrait_(new QRadioButton(QStringLiteral("&Portrait"))),
      landscape_(new QRadioButton(QStringLiteral("&Landscape"))) {
    setWindowTitle(QStringLiteral("Printer Setup"));

    int current = -1;
    if (device_.outputFormat() == QPrinter::NativeFormat) {
        for (std::size_t i = 0; i < printers_.size() && current < 0; ++i) {
            if (printers_[i].Name == device_.printerName()) current = static_cast<int>(i);
        }
        // A printer the system no longer lists stays the choice until
        // another is made.
        if (current < 0) {
            // Added before the list is filled, to keep positions aligned; with no paper sizes of
            // its own it gets the usual ones.
            printers_.push_back({device_.printerName(), false, {}, {}});
            current = static_cast<int>(printers_.size()) - 1;
        }
    }
    printerList_->setObjectName(QStringLiteral("printerCombo"));
    for (const TSystemPrinter& printer : printers_)
        printerList_->addItem(printer.IsDefault ? printer.Name + QStringLiteral(" (default)")
                                                : printer.Name);
    printerList_->addItem(PdfEntryName());
    printerList_->setCurrentIndex(current < 0 ? printerList_->count() - 1 : current);

    const QPageLayout layout = device_.pageLayout();
    paperList_->setObjectName(QStringLiteral("pageSizeCombo"));
    // Called directly, because the signal that refills the paper list is connected only further
    // down.
    ListPaper(printerList_->currentIndex(), layout.pageSize());
    // The device's own paper stays on offer even where the list lacks it.
    if (layout.pageSize().isValid() && IndexOfPaper(*paperList_, layout.pageSize()) < 0) {
        // This entry lasts until another printer is picked, as ListPaper clears the list.
        paperList_->addItem(layout.pageSize().name(), QVariant::fromValue(layout.pageSize()));
        paperList_->setCurrentIndex(paperList_->count() - 1);
    }
    // The current paper is read before ListPaper clears the list, so it can be looked up again in
    // the new one.
    connect(printerList_, &QComboBox::currentIndexChanged, this,
            [this](int entry) { ListPaper(entry, paperList_->currentData().value<QPageSize>()); });

    portrait_->setObjectName(QStringLiteral("portrait"));
    landscape_->setObjectName(QStringLiteral("landscape"));
    (layout.orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);

    margins_ = layout.margins(marginUnit_);
    left_ = MarginBox(QStringLiteral("leftMargin"), marginUnit_, margins_.left());
    top_ = MarginBox(QStringLiteral("topMargin"), marginUnit_, margins_.top());
    right_ = MarginBox(QStringLiteral("rightMargin"), marginUnit_, margins_.right());
    bottom_ = MarginBox(QStringLiteral("bottomMargin"), marginUnit_, margins_.bottom());
    // Read back from the boxes, after rounding, so that accept() can tell an untouched box from an
    // edited one.
    shownMargins_ = {left_->value(), top_->value(), right_->value(), bottom_->value()};

    auto* printerBox = new QGroupBox(QStringLiteral("Printer"));
    auto* printerRow = new QFormLayout(printerBox);
    printerRow->addRow(QStringLiteral("&Name:"), printerList_);

    auto* paperBox = new QGroupBox(QStringLiteral("Paper"));
    auto* paperRow = new QFormLayout(paperBox);
    paperRow->addRow(QStringLiteral("Si&ze:"), paperList_);

    auto* orientationBox = new QGroupBox(QStringLiteral("Orientation"));
    auto* orientationColumn = new QVBoxLayout(orientationBox);
    orientationColumn->addWidget(portrait_);
    orientationColumn->addWidget(landscape_);

    auto* marginsBox =
        new QGroupBox(marginUnit_ == QPageLayout::Inch ? QStringLiteral("Margins (inches)")
                                                       : QStringLiteral("Margins (millimetres)"));
    auto* marginsGrid = new QGridLayout(marginsBox);
    // Each margin takes two grid columns, label then box, so the pairs start at columns 0 and 2.
    // The buddy makes the label's shortcut key move to the box.
    const auto addMargin = [marginsGrid](int row, int column, const QString& text,
                                         QDoubleSpinBox* box) {
        auto* label = new QLabel(text);
        label->setBuddy(box);
        marginsGrid->addWidget(label, row, column);
        marginsGrid->addWidget(box, row, column + 1);
    };
    addMargin(0, 0, QStringLiteral("L&eft:"), left_);
    addMargin(0, 2, QStringLiteral("&Right:"), right_);
    addMargin(1, 0, QStringLiteral("&Top:"), top_);
    addMargin(1, 2, QStringLiteral("&Bottom:"), bottom_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so this runs the override below, which writes to the device; reject is
    // QDialog's own.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(paperBox, 1);
    pageRow->addWidget(orientationBox);
    auto* column = new QVBoxLayout(this);
    column->addWidget(printerBox);
    column->addLayout(pageRow);
    column->addWidget(marginsBox);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

// Qt's print dialog, which Print opens, names it so, in the user's language
// where Qt is translated.
QString TPrinterSetupDialog::PdfEntryName() {
    // Context and text must match Qt's own exactly for its translation to be found; otherwise the
    // English text is returned.
    return QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
}

// With two printers, entries 0 and 1 are theirs and 2 is PDF. No selection (-1) counts as PDF too,
// which keeps callers from indexing printers_ with it.
bool TPrinterSetupDialog::IsPdf(int entry) const {
    return entry < 0 || entry >= static_cast<int>(printers_.size());
}

void TPrinterSetupDialog::ListPaper(int entry, const QPageSize& keep) {
    const TSystemPrinter* printer = IsPdf(entry) ? nullptr : &printers_[std::size_t(entry)];
    const QList<QPageSize> sizes =
        printer && !printer->PageSizes.isEmpty() ? printer->PageSizes : UsualPageSizes();
    paperList_->clear();
    for (const QPageSize& size : sizes) paperList_->addItem(size.name(), QVariant::fromValue(size));
    // The kept paper comes first, then the printer's default, then the first entry. Going from A4
    // to a printer with only Letter and Legal whose default is Legal selects Legal.
    int chosen = IndexOfPaper(*paperList_, keep);
    if (chosen < 0 && printer) chosen = IndexOfPaper(*paperList_, printer->DefaultPageSize);
    paperList_->setCurrentIndex(std::max(chosen, 0));
}

void TPrinterSetupDialog::accept() {
    const int entry = printerList_->currentIndex();
    if (IsPdf(entry)) {
        if (device_.outputFormat() != QPrinter::PdfFormat)
            device_.setOutputFormat(QPrinter::PdfFormat);
    } else {
        // A file name would send a system printer's pages into that file.
        if (!device_.outputFileName().isEmpty()) device_.setOutputFileName(QString());
        // Naming a valid printer also switches QPrinter back from PDF to native output.
        device_.setPrinterName(printers_[std::size_t(entry)].Name);
    }
    // Paper and orientation follow the printer, and the margins come last, because they are
    // checked against the page they apply to.
    device_.setPageSize(paperList_->currentData().value<QPageSize>());
    device_.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    // A margin left as shown keeps its value to the last decimal, which the
    // box rounds.
    const auto margin = [](const QDoubleSpinBox* box, double shown, double exact) {
        // Exact comparison works because both numbers came from the same box. A margin of 4.2333
        // mm is shown as 4.23: untouched, it stays 4.2333; changed to 5, it becomes 5.
        return box->value() == shown ? exact : box->value();
    };
    device_.setPageMargins(QMarginsF(margin(left_, shownMargins_.left(), margins_.left()),
                                     margin(top_, shownMargins_.top(), margins_.top()),
                                     margin(right_, shownMargins_.right(), margins_.right()),
                                     margin(bottom_, shownMargins_.bottom(), margins_.bottom())),
                           marginUnit_);
    QDialog::accept();
}
