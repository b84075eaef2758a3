#pragma once
// The printout of the pay report: one page, drawn by ReportPrint, with the
// window's client area mapped onto the printable area.

#include "platform/Printout.h"
#include "platform/Window.h"
#include "report/Report.h"

class TWindowPrintout : public TPrintout {
  public:
    // Prints the report of `values` and `comment`, dated the day it is
    // printed; both are read when the page is drawn, so they must outlive it.
    TWindowPrintout(const char* title, TWindow* window, const TValueTable& values,
                    const TTransferBuffer& comment);

    // Offers no page range and no selection.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    bool HasPage(int pageNumber) override;
    void PrintPage(int page, TRect& rect, unsigned flags) override;

    TWindow* Window;
    bool Scale = true;

  private:
    const TValueTable& values_;
    const TTransferBuffer& comment_;
};
