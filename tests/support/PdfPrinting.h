#pragma once
// Printing through the printing service into a PDF file, so that the printed
// page can be read back.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

class QPrintDialog;
class QWidget;
class TPrinter;

// From now on `printer` prints into the PDF file `path`.
void PrintIntoPdf(TPrinter& printer, const QString& path);

// The print dialog that `modal` should be; a failure and nullptr otherwise.
QPrintDialog* PrintDialog(QWidget* modal);

// A fixture with the QApplication and a scratch folder for the printed file.
class PdfPrintingTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;

    QString Pdf() const { return dir_.filePath(QStringLiteral("page.pdf")); }

    QTemporaryDir dir_;
};
