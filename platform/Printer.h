#pragma once
// The printing service: a printer object that keeps the chosen printer and
// its settings from one job to the next, runs the print and page setup
// dialogs and the job, and asks a printout to draw each page.

#include <memory>
#include <string>

#include "platform/Printout.h"

class QLocale;
class QPrinter;
class QWidget;

class TPrinter {
  public:
    // Starts on the system's default printer, or a PDF file when there is
    // none, with the paper its user expects: the default printer's own
    // default, or else the paper of the user's country.
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The page setup dialog (paper, orientation, margins); what is chosen
    // there is used by every later Print.
    void Setup(QWidget* owner);
    // Prints `printout`, after the print dialog when `prompt` (Cancel there
    // prints nothing and says nothing). Returns whether the job was printed;
    // every failure has been reported to the user in a message.
    bool Print(QWidget* owner, TPrintout& printout, bool prompt);

    // The printer as it stands: the choices of the last dialogs.
    QPrinter& Device();

  private:
    std::unique_ptr<QPrinter> device_;
};

// Whether paper is Letter rather than A4 where `locale` is at home.
bool LocaleUsesLetter(const QLocale& locale);
