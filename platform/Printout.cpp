/*
 * Supplies the defaults of a printout: one page, numbered 1, and callbacks that do nothing until
 * overridden.
 */
#include "platform/Printout.h"

// A null title becomes an empty one, since std::string cannot be built from null.
TPrintout::TPrintout(const char* title) : Title(title ? title : "") {}
TPrintout::~TPrintout() = default;

void TPrintout::SetPrintParams(TDC* dc, TSize pageSize) {
    DC = dc;
    PageSize = pageSize;
}

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = 1;
    maxPage = 1;
    selFromPage = 0;
    selToPage = 0;
}

void TPrintout::BeginPrinting() {}
void TPrintout::BeginDocument(int, int, unsigned) {}
bool TPrintout::HasPage(int pageNumber) { return pageNumber == 1; }
void TPrintout::EndDocument() {}
void TPrintout::EndPrinting() {}
