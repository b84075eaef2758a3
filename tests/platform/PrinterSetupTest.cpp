// Printer setup: the printers it offers, the choices it starts from and
// leaves in the printer, the print dialog that starts where it left off and
// the other way round, and the printing system reached only on first use.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "platform/Printer.h"
#include "platform/PrinterSetupDialog.h"
#include "tests/qt/PdfProbe.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PdfPrinting.h"
#include "tests/support/PrintPlugin.h"

namespace {
using A = ModalAnswerer;

// The one paper of the second printer. The first printer does not list it, so a switch between the
// two cannot keep the chosen paper.
const QPageSize LabelPaper(QSizeF(4, 6), QPageSize::Inch, QStringLiteral("Label 4 x 6 in"));

// The printing system of a machine with two printers.
std::vector<TSystemPrinter> TwoPrinters() {
    // Each entry holds the name, whether it is the system's default, the papers offered and the
    // paper it starts on. The default flag is what adds "(default)" to the name in the dialog's
    // list.
    return {{QStringLiteral("Office Laser"),
             true,
             {QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal)},
             QPageSize(QPageSize::Letter)},
            {QStringLiteral("Label Writer"), false, {LabelPaper}, LabelPaper}};
}

class OnePage : public TPrintout {
  public:
    OnePage() : TPrintout("Quorvel") {}
    void PrintPage(int, TRect&, unsigned) override { DC->TextOut(100, 100, "Page"); }
};

class PrinterSetupTest : public PdfPrintingTest {
  protected:
    // The base fixture is set up first because `Pdf()` comes from it. The fixed list replaces the
    // machine's own printers, so that indexes 0, 1 and 2 mean laser, label writer and PDF wherever
    // the test runs.
    void SetUp() override {
        PdfPrintingTest::SetUp();
        PrintIntoPdf(printer_, Pdf());
        printer_.ListPrintersWith(TwoPrinters);
    }

    // A reference to the printer's own device: what a test sets here is what the dialogs start
    // from, and what they leave can be read back here.
    QPrinter& Device() { return printer_.Device(); }

    // Runs Printer setup with `look` as the answer.
    void Setup(A::Action look) {
        // `Setup` returns only after the dialog has closed, so a look may capture the test's
        // locals by reference. The checks after it make sure that the setup dialog, and no other
        // window, was answered.
        ModalAnswerer answerer({std::move(look)});
        printer_.Setup(nullptr);
        EXPECT_EQ(answerer.Classes(), QStringList{"TPrinterSetupDialog"});
        EXPECT_EQ(answerer.Unexpected(), 0);
    }

    TPrinter printer_;
};

template <class Widget>
Widget* Child(QWidget* dialog, const char* name) {
    // Searches all levels below `dialog`, and matches only if both the object name and the widget
    // type fit. A miss is reported with the name and gives null.
    auto* child = dialog->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

QPageSize ChosenPaper(QWidget* dialog) {
    // Reads the page size stored with the entry instead of its text, so the result does not depend
    // on how a paper is named. It works on each dialog whose paper list has this object name, Qt's
    // own properties dialog included.
    return Child<QComboBox>(dialog, "pageSizeCombo")->currentData().value<QPageSize>();
}

// The margins the dialog shows, in the unit it shows them in.
QMarginsF ShownMargins(QWidget* dialog, QPageLayout::Unit& unit) {
    // The left box's suffix decides the unit for all four boxes: one containing "in" means inches,
    // anything else millimetres. The caller's `unit` is overwritten.
    auto* left = Child<QDoubleSpinBox>(dialog, "leftMargin");
    unit =
        left->suffix().contains(QStringLiteral("in")) ? QPageLayout::Inch : QPageLayout::Millimeter;
    // QMarginsF takes left, top, right, bottom, in that order.
    return {left->value(), Child<QDoubleSpinBox>(dialog, "topMargin")->value(),
            Child<QDoubleSpinBox>(dialog, "rightMargin")->value(),
            Child<QDoubleSpinBox>(dialog, "bottomMargin")->value()};
}

TEST_F(PrinterSetupTest, OffersTheSystemsPrintersThenPdfAndOpensOnThePrinterAsItStands) {
    Device().setPageSize(QPageSize(QPageSize::A4));
    Device().setPageOrientation(QPageLayout::Landscape);
    // Four different margins, so that two sides swapped in the dialog would show.
    Device().setPageMargins(QMarginsF(10, 12, 14, 16), QPageLayout::Millimeter);
    const QPageLayout before = Device().pageLayout();
    Setup([&](QWidget* dialog) {
        auto* printers = Child<QComboBox>(dialog, "printerCombo");
        EXPECT_EQ(Items(printers),
                  QStringList({"Office Laser (default)", "Label Writer", "Print to File (PDF)"}));
        EXPECT_EQ(printers->currentText(), TPrinterSetupDialog::PdfEntryName());
        EXPECT_TRUE(ChosenPaper(dialog).isEquivalentTo(QPageSize(QPageSize::A4)));
        EXPECT_TRUE(Child<QRadioButton>(dialog, "landscape")->isChecked());
        QPageLayout::Unit unit = QPageLayout::Millimeter;
        const QMarginsF shown = ShownMargins(dialog, unit);
        const QMarginsF expected = before.margins(unit);
        // Half a step of the second decimal in inches, or of the first in millimetres, which
        // leaves room for the rounding of the shown values.
        const double precision = unit == QPageLayout::Inch ? 0.005 : 0.05;
        EXPECT_NEAR(shown.left(), expected.left(), precision);
        EXPECT_NEAR(shown.top(), expected.top(), precision);
        EXPECT_NEAR(shown.right(), expected.right(), precision);
        EXPECT_NEAR(shown.bottom(), expected.bottom(), precision);

        // Each printer offers its own paper, keeping the chosen one where it
        // has it and its own default where not.
        printers->setCurrentIndex(1);
        // The label writer has no A4, so its only paper takes over.
        EXPECT_EQ(Items(Child<QComboBox>(dialog, "pageSizeCombo")), QStringList{"Label 4 x 6 in"});
        // Back on the laser, the label paper is not offered and the default, Letter, is chosen.
        // Index 1 then picks Legal, which the PDF entry also has and so keeps.
        printers->setCurrentIndex(0);
        EXPECT_EQ(Items(Child<QComboBox>(dialog, "pageSizeCombo")).size(), 2);
        EXPECT_TRUE(ChosenPaper(dialog).isEquivalentTo(QPageSize(QPageSize::Letter)));
        Child<QComboBox>(dialog, "pageSizeCombo")->setCurrentIndex(1);
        printers->setCurrentIndex(2);
        EXPECT_TRUE(ChosenPaper(dialog).isEquivalentTo(QPageSize(QPageSize::Legal)));
        Child<QRadioButton>(dialog, "portrait")->click();
        // By now the dialog stands on Legal and portrait, while the device was set to A4 and
        // landscape; the checks after Cancel would catch either choice leaking through.
        A::Reject()(dialog);
    });
    EXPECT_EQ(Device().outputFormat(), QPrinter::PdfFormat) << "Cancel changes nothing";
    EXPECT_TRUE(Device().pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
    EXPECT_EQ(Device().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrinterSetupTest, OkWithNothingChangedLeavesThePrinterAsItWas) {
    Device().setPageSize(QPageSize(QPageSize::A5));
    Device().setPageOrientation(QPageLayout::Landscape);
    // More decimals than the boxes show.
    Device().setPageMargins(QMarginsF(10.123, 12.345, 14.567, 16.789), QPageLayout::Millimeter);
    // Taken from the device after the settings were made, so the comparison is with what Qt
    // stored, not with the numbers passed in.
    const QPageLayout before = Device().pageLayout();
    Setup(A::Accept());
    EXPECT_EQ(Device().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(Device().outputFileName(), Pdf());
    EXPECT_TRUE(Device().pageLayout().isEquivalentTo(before));
    // Margins written back from the boxes would come out rounded, 10.123 mm as 10.12 or 10.1 for
    // instance, and fail here.
    EXPECT_EQ(Device().pageLayout().margins(QPageLayout::Millimeter),
              before.margins(QPageLayout::Millimeter));
}

TEST_F(PrinterSetupTest, MarginsChosenThereShapeThePrintableAreaOfTheNextPrint) {
    Device().setPageSize(QPageSize(QPageSize::Letter));
    Device().setPageOrientation(QPageLayout::Landscape);
    QPageLayout::Unit unit = QPageLayout::Millimeter;
    Setup([&](QWidget* dialog) {
        // Called only to learn the unit; the margins it returns are not needed.
        ShownMargins(dialog, unit);
        // The same inch in either unit, since 25.4 mm make one inch.
        const double margin = unit == QPageLayout::Inch ? 1.0 : 25.4;
        for (const char* name : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
            Child<QDoubleSpinBox>(dialog, name)->setValue(margin);
        A::Accept()(dialog);
    });

    OnePage printout;
    ModalAnswerer printing({A::Accept()});
    ASSERT_TRUE(printer_.Print(nullptr, printout, true));
    // An inch off each edge of 11 x 8.5 in leaves 9 x 6.5 in to draw on.
    EXPECT_NEAR(printout.PageSize.cx, 9.0 * Device().resolution(), 2);
    EXPECT_NEAR(printout.PageSize.cy, 6.5 * Device().resolution(), 2);
}

TEST_F(PrinterSetupTest, ThePrintDialogStartsOnTheSetupsChoicesAndTheSetupOnThePrintDialogs) {
    Device().setPageSize(QPageSize(QPageSize::Letter));
    Setup([](QWidget* dialog) {
        auto* paper = Child<QComboBox>(dialog, "pageSizeCombo");
        // The paper is looked up by its value, as its position in the list is not fixed.
        paper->setCurrentIndex(paper->findData(QVariant::fromValue(QPageSize(QPageSize::A5))));
        A::Accept()(dialog);
    });

    // The print dialog's page settings, behind its Properties button.
    QString printerShown;
    bool a5Shown = false;
    // The answers are used in order, one for each window that comes up. The first leaves the print
    // dialog open and presses Properties, the second answers the window this opens, and the third
    // accepts the print dialog when it is active again. That is why QPrintDialog appears twice in
    // the classes seen.
    ModalAnswerer printing(
        {[&](QWidget* dialog) {
             printerShown = Child<QComboBox>(PrintDialog(dialog), "printers")->currentText();
             Child<QPushButton>(dialog, "properties")->click();
         },
         [&](QWidget* properties) {
             a5Shown = ChosenPaper(properties).isEquivalentTo(QPageSize(QPageSize::A5));
             // Setup chose only the paper, so the landscape found by the second setup below can
             // have come only from here.
             Child<QRadioButton>(properties, "landscape")->click();
             A::Accept()(properties);
         },
         A::Accept()});
    OnePage printout;
    ASSERT_TRUE(printer_.Print(nullptr, printout, true));
    EXPECT_EQ(printing.Classes(),
              QStringList({"QPrintDialog", "QPrintPropertiesDialog", "QPrintDialog"}));
    EXPECT_EQ(printerShown, TPrinterSetupDialog::PdfEntryName()) << "both dialogs say the same";
    EXPECT_TRUE(a5Shown);

    Setup([](QWidget* dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "printerCombo")->currentText(),
                  TPrinterSetupDialog::PdfEntryName());
        EXPECT_TRUE(ChosenPaper(dialog).isEquivalentTo(QPageSize(QPageSize::A5)));
        EXPECT_TRUE(Child<QRadioButton>(dialog, "landscape")->isChecked());
        A::Reject()(dialog);
    });
}

using PrintingSystemTest = PdfPrintingTest;

TEST_F(PrintingSystemTest, IsReachedAtTheFirstSetupNotBefore) {
    // A plug-in loaded by an earlier test stays loaded in the process, and then nothing can be
    // told about when it was reached.
    if (PrintPluginLoaded()) GTEST_SKIP() << "an earlier test of this process loaded the plug-in";
    TPrinter printer;
    EXPECT_FALSE(PrintPluginLoaded()) << "made without reaching the printing system";

    int offered = 0;
    ModalAnswerer answerer({[&](QWidget* dialog) {
        offered = Child<QComboBox>(dialog, "printerCombo")->count();
        A::Reject()(dialog);
    }});
    printer.Setup(nullptr);
    // This printer was given no list of its own, so the count is compared with the real system's
    // printers, plus one for the PDF entry. It holds on a machine with no printers too, where one
    // entry is offered.
    EXPECT_EQ(offered, static_cast<int>(SystemPrinters().size()) + 1)
        << "the system's printers and Print to PDF";
    // Where no plug-in is installed there is nothing to load, and the count above is the whole
    // test.
    if (PrintPluginInstalled()) {
        EXPECT_TRUE(PrintPluginLoaded());
    }
}

}  // namespace
