#pragma once
// The printing service: a printer object that keeps the chosen printer and
// its settings from one job to the next, runs the print and printer setup
// dialogs and the job, and asks a printout to draw each page.

#include <QList>
#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Printout.h"

class QLocale;
class QPrinter;
class QWidget;

// A printer of the system, as Printer setup lists it.
struct TSystemPrinter {
    QString Name;
    bool IsDefault = false;
    QList<QPageSize> PageSizes;  // empty: the usual sizes
    QPageSize DefaultPageSize;   // invalid: none
};

using TPrinterList = std::function<std::vector<TSystemPrinter>()>;

// The printers the printing system knows, asked of it now.
std::vector<TSystemPrinter> SystemPrinters();

class TPrinter {
  public:
    // Does not reach the printing system: a slow or unreachable print server
    // must not hold up the start. That waits for the first Setup, Print or
    // Device, which starts on the system's default printer, or a PDF file
    // when there is none, with the paper its user expects: the default
    // printer's own default, or else the paper of the user's country.
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Printer setup: the printer (one of the system's, or Print to PDF), its
    // paper, orientation and margins. Both this and the print dialog start
    // from the printer as it stands and leave their choices in it, so each
    // starts where the last of either left off, and every later Print uses
    // them.
    void Setup(QWidget* owner);
    // Prints `printout`, after the print dialog when `prompt` (Cancel there
    // prints nothing and says nothing). Returns whether the job was printed;
    // every failure has been reported to the user in a message.
    bool Print(QWidget* owner, TPrintout& printout, bool prompt);

    // The printer as it stands: the choices of the last dialogs.
    QPrinter& Device();

    // Where Printer setup finds the printers it lists besides Print to PDF;
    // SystemPrinters unless set.
    void ListPrintersWith(const TPrinterList& list);

  private:
    std::unique_ptr<QPrinter> device_;
    TPrinterList listPrinters_;
};

// Whether paper is Letter rather than A4 where `locale` is at home.
bool LocaleUsesLetter(const QLocale& locale);
