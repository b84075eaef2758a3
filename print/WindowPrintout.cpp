#include "print/WindowPrintout.h"

#include <QWidget>

namespace {

// The report's extent from the printable area's corner, in hundredths of an
// inch: the printer shrinks the page when the paper's printable area is
// smaller, so that the report is always printed whole.
constexpr TSize ReportExtent{800, 550};

TSize ClientSize(TWindow* window) {
    const QWidget* client = ChildHost(window);
    return {client->width(), client->height()};
}

}  // namespace

TWindowPrintout::TWindowPrintout(const char* title, TWindow* window, const TValueTable& values,
                                 const TTransferBuffer& comment)
    : TPrintout(title), Window(window), values_(values), comment_(comment) {
    DrawingExtent = ReportExtent;
}

void TWindowPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = 0;
    maxPage = 0;
    selFromPage = 0;
    selToPage = 0;
}

bool TWindowPrintout::HasPage(int pageNumber) { return pageNumber == 1; }

// The client area is mapped onto the printable area, but the report sets its
// own mapping, which neither moves nor sizes the report. The page is not clipped to
// the client area: below a window much wider (or taller) than the report's
// shape, such a clip would cut the report off.
void TWindowPrintout::PrintPage(int, TRect&, unsigned) {
    int previousMode = MM_TEXT;
    TSize previousViewport;
    TSize previousWindow;
    if (Scale) {
        previousMode = DC->SetMapMode(MM_ISOTROPIC);
        DC->SetViewportExt(PageSize, &previousViewport);
        DC->SetWindowExt(ClientSize(Window), &previousWindow);
    }
    ReportPrint(*DC, CurrentLocalDate(), values_, comment_);
    if (Scale) {
        DC->SetWindowExt(previousWindow);
        DC->SetViewportExt(previousViewport);
        DC->SetMapMode(previousMode);
    }
}
