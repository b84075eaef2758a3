#pragma once
// A document for the printing service to print, page by page.

#include <string>

#include "surface/DrawingSurface.h"
#include "wintypes/WinTypes.h"

// One document to print. The printer calls, in order: GetDialogInfo,
// SetPrintParams, BeginPrinting, BeginDocument, then HasPage and PrintPage
// for pages 1, 2, ... while HasPage says so, EndDocument, EndPrinting.
class TPrintout {
  public:
    explicit TPrintout(const char* title);
    virtual ~TPrintout();
    TPrintout(const TPrintout&) = delete;
    TPrintout& operator=(const TPrintout&) = delete;

    // Stores the surface to draw on and the printable area in its device
    // pixels, with the surface's origin at the area's top-left corner.
    virtual void SetPrintParams(TDC* dc, TSize pageSize);
    // The pages the print dialog offers: all 0 offers no page range and no
    // selection.
    virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
    virtual void BeginPrinting();
    virtual void BeginDocument(int startPage, int endPage, unsigned flags);
    virtual bool HasPage(int pageNumber);
    // Draws the page; `rect` is the part of the printable area to draw, in
    // device pixels (this printing service always gives the whole area).
    virtual void PrintPage(int page, TRect& rect, unsigned flags) = 0;
    virtual void EndDocument();
    virtual void EndPrinting();

    void SetBanding(bool banding) { Banding = banding; }

    std::string Title;  // names the print job
    bool Banding = false;
    bool ForceAllBands = true;
    TDC* DC = nullptr;
    TSize PageSize;
    // How far the printout draws from the printable area's top-left corner,
    // in hundredths of an inch; {0, 0} when it does not say. When the chosen
    // paper's printable area is smaller, the printer shrinks the whole page
    // evenly so that nothing is cut off.
    TSize DrawingExtent;
};
