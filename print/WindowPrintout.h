#pragma once
// The printout of the pay report: one page, drawn by ReportPrint, with the
// window's client area mapped onto the printable area.

#include "platform/Printout.h"
#include "platform/Window.h"

class TWindowPrintout : public TPrintout {
  public:
    TWindowPrintout(const char* title, TWindow* window);

    // Offers no page range and no selection.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    bool HasPage(int pageNumber) override;
    void PrintPage(int page, TRect& rect, unsigned flags) override;

    TWindow* Window;
    bool Scale = true;
};
