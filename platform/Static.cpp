#include "platform/Static.h"

#include "platform/Window.h"

TStatic::TStatic(TWindow* parent, int, const char* title, int x, int y, int w, int h, uint)
    : QLabel(ChildHost(parent)) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setGeometry(x, y, w, h);
    SetText(title);
}

void TStatic::SetText(std::string_view text) {
    setText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}
