/*
 * Keeps each drawing call as an entry in a list and turns the list into text. Each override first
 * goes through Record, which appends an entry stamped with the mapping mode in force, and then
 * fills in the arguments. SaveDC, RestoreDC and the mode and extent setters also pass the call to
 * the shared mapping state, which supplies the answer. Because the entry comes before the change,
 * a line shows the mode the call met, not the one it left behind.
 */
#include "surface/RecordingSurface.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <iterator>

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
    // The longest 32-bit value, -2147483648, takes 11 characters, so 16 are enough. to_chars
    // writes no terminating zero; the end pointer it returns bounds the string.
    char digits[16];
    return "MM_" +
           std::string(digits, std::to_chars(std::begin(digits), std::end(digits), mode).ptr);
}

// The text in double quotes; quotes, backslashes and control bytes escaped so
// that each call stays on one line.
std::string Quoted(const std::string& text) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const char c : text) {
        // Plain char may be signed, so without the cast the bytes of a UTF-8 character could be
        // negative, pass the test below 0x20 and be escaped. With it they go through as they are,
        // while 0x1B becomes \x1B.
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
    char digits[16];
    for (const int n : numbers) {
        // The space goes before each number, so a caller can append the result straight to the
        // call's name: {20, -15} gives " 20 -15".
        text += ' ';
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), n).ptr);
    }
    return text;
}

}  // namespace

// The reference points into calls_ and lasts until the next Record, whose push_back may move the
// entries; callers fill it in at once.
TSurfaceCall& TRecordingDC::Record(TSurfaceCall::Operation kind) {
    TSurfaceCall call{};
    call.Kind = kind;
    call.MapMode = mapping_.Current().MapMode;
    calls_.push_back(call);
    return calls_.back();
}

int TRecordingDC::SaveDC() {
    TSurfaceCall& call = Record(TSurfaceCall::SaveDC);
    call.Value = mapping_.Save();
    return call.Value;
}

bool TRecordingDC::RestoreDC(int savedDC) {
    // The argument is recorded before the outcome is known, so a restore that fails is listed too.
    Record(TSurfaceCall::RestoreDC).Value = savedDC;
    return mapping_.Restore(savedDC);
}

int TRecordingDC::SetMapMode(int mode) {
    // From MM_TEXT, a change to MM_LOENGLISH is listed as "MM_TEXT SetMapMode MM_LOENGLISH": old
    // mode first, new one as the argument.
    Record(TSurfaceCall::SetMapMode).Value = mode;
    return mapping_.SetMapMode(mode);
}

bool TRecordingDC::SetViewportExt(const TSize& extent, TSize* oldExtent) {
    Record(TSurfaceCall::SetViewportExt).Extent = extent;
    return mapping_.SetViewportExt(extent, oldExtent);
}

bool TRecordingDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
    Record(TSurfaceCall::SetWindowExt).Extent = extent;
    return mapping_.SetWindowExt(extent, oldExtent);
}

int TRecordingDC::IntersectClipRect(const TRect& rect) {
    Record(TSurfaceCall::IntersectClipRect).Rect = rect;
    return rect.Width() != 0 && rect.Height() != 0 ? SIMPLEREGION : NULLREGION;
}

bool TRecordingDC::Rectangle(int left, int top, int right, int bottom) {
    Record(TSurfaceCall::Rectangle).Rect = TRect{left, top, right, bottom};
    return true;
}

bool TRecordingDC::TextOut(int x, int y, const char* text, int count) {
    TSurfaceCall& call = Record(TSurfaceCall::TextOut);
    call.X = x;
    call.Y = y;
    // A negative count means that the text ends at its zero byte; otherwise exactly count bytes
    // are taken. The entry holds its own copy, so the caller may reuse the buffer.
    call.Text.assign(text, count < 0 ? std::strlen(text) : static_cast<std::size_t>(count));
    return true;
}

std::string TRecordingDC::Listing() const {
    std::string listing;
    for (const TSurfaceCall& call : calls_) listing += FormatSurfaceCall(call) + '\n';
    return listing;
}

std::string FormatSurfaceCall(const TSurfaceCall& call) {
    std::string line = ModeName(call.MapMode) + ' ';
    const TRect& r = call.Rect;
    switch (call.Kind) {
        case TSurfaceCall::SaveDC:
            return line + "SaveDC" + Numbers({call.Value});
        case TSurfaceCall::RestoreDC:
            return line + "RestoreDC" + Numbers({call.Value});
        case TSurfaceCall::SetMapMode:
            return line + "SetMapMode " + ModeName(call.Value);
        case TSurfaceCall::SetViewportExt:
            return line + "SetViewportExt" + Numbers({call.Extent.cx, call.Extent.cy});
        case TSurfaceCall::SetWindowExt:
            return line + "SetWindowExt" + Numbers({call.Extent.cx, call.Extent.cy});
        case TSurfaceCall::IntersectClipRect:
            return line + "IntersectClipRect" + Numbers({r.left, r.top, r.right, r.bottom});
        case TSurfaceCall::Rectangle:
            return line + "Rectangle" + Numbers({r.left, r.top, r.right, r.bottom});
        case TSurfaceCall::TextOut:
            return line + "TextOut" + Numbers({call.X, call.Y}) + ' ' + Quoted(call.Text);
    }
    return line;
}
