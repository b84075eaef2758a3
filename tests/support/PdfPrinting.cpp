/*
 * Sends a printer's output into a PDF file and gives print tests their QApplication and scratch
 * folder.
 */
#include "tests/support/PdfPrinting.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/Printer.h"
#include "tests/qt/QtApplication.h"

void PrintIntoPdf(TPrinter& printer, const QString& path) {
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(path);
}

QPrintDialog* PrintDialog(QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    EXPECT_NE(dialog, nullptr) << modal->metaObject()->className();
    return dialog;
}

void PdfPrintingTest::SetUpTestSuite() { QtTestApplication<QApplication>(); }

// A fatal failure here keeps the test body from running without a folder to print into.
void PdfPrintingTest::SetUp() { ASSERT_TRUE(dir_.isValid()); }
