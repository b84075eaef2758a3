#include "surface/RecordingSurface.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "text/DecimalText.h"

namespace {

std::string ModeName(int mode) {
    switch (mode) {
        case MM_TEXT:
            return "MM_TEXT";
        case MM_LOENGLISH:
            return "MM_LOENGLISH";
        case MM_ISOTROPIC:
            return "MM_ISOTROPIC";
    }
    return "MM_" + DecimalText(mode);
}

// The text in double quotes; quotes, backslashes and control bytes escaped so
// that each call stays on one line.
std::string Quoted(const std::string& text) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Numbers(std::initializer_list<int> numbers) {
    std::string text;
    for (const int n : numbers) text += ' ' + DecimalText(n);
    return text;
}

}  // namespace

TSurfaceCall& TRecordingDC::Record(TSurfaceCall::Kind kind) {
    TSurfaceCall call{};
    call.kind = kind;
    call.mapMode = mapping.Current().MapMode;
    calls.push_back(call);
    return calls.back();
}

int TRecordingDC::SaveDC() {
    TSurfaceCall& call = Record(TSurfaceCall::SaveDC);
    call.value = mapping.Save();
    return call.value;
}

bool TRecordingDC::RestoreDC(int savedDC) {
    Record(TSurfaceCall::RestoreDC).value = savedDC;
    return mapping.Restore(savedDC);
}

int TRecordingDC::SetMapMode(int mode) {
    Record(TSurfaceCall::SetMapMode).value = mode;
    return mapping.SetMapMode(mode);
}

bool TRecordingDC::SetViewportExt(const TSize& extent, TSize* oldExtent) {
    Record(TSurfaceCall::SetViewportExt).extent = extent;
    return mapping.SetViewportExt(extent, oldExtent);
}

bool TRecordingDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
    Record(TSurfaceCall::SetWindowExt).extent = extent;
    return mapping.SetWindowExt(extent, oldExtent);
}

int TRecordingDC::IntersectClipRect(const TRect& rect) {
    Record(TSurfaceCall::IntersectClipRect).rect = rect;
    return rect.Width() != 0 && rect.Height() != 0 ? SIMPLEREGION : NULLREGION;
}

bool TRecordingDC::Rectangle(int left, int top, int right, int bottom) {
    Record(TSurfaceCall::Rectangle).rect = TRect{left, top, right, bottom};
    return true;
}

bool TRecordingDC::TextOut(int x, int y, const char* text, int count) {
    TSurfaceCall& call = Record(TSurfaceCall::TextOut);
    call.x = x;
    call.y = y;
    call.text.assign(text, count < 0 ? std::strlen(text) : static_cast<std::size_t>(count));
    return true;
}

std::string TRecordingDC::Listing() const {
    std::string listing;
    for (const TSurfaceCall& call : calls) listing += FormatSurfaceCall(call) + '\n';
    return listing;
}

std::string FormatSurfaceCall(const TSurfaceCall& call) {
    std::string line = ModeName(call.mapMode) + ' ';
    const TRect& r = call.rect;
    switch (call.kind) {
        case TSurfaceCall::SaveDC:
            return line + "SaveDC" + Numbers({call.value});
        case TSurfaceCall::RestoreDC:
            return line + "RestoreDC" + Numbers({call.value});
        case TSurfaceCall::SetMapMode:
            return line + "SetMapMode " + ModeName(call.value);
        case TSurfaceCall::SetViewportExt:
            return line + "SetViewportExt" + Numbers({call.extent.cx, call.extent.cy});
        case TSurfaceCall::SetWindowExt:
            return line + "SetWindowExt" + Numbers({call.extent.cx, call.extent.cy});
        case TSurfaceCall::IntersectClipRect:
            return line + "IntersectClipRect" + Numbers({r.left, r.top, r.right, r.bottom});
        case TSurfaceCall::Rectangle:
            return line + "Rectangle" + Numbers({r.left, r.top, r.right, r.bottom});
        case TSurfaceCall::TextOut:
            return line + "TextOut" + Numbers({call.x, call.y}) + ' ' + Quoted(call.text);
    }
    return line;
}
