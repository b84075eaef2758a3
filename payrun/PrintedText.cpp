#include "payrun/PrintedText.h"

#include <algorithm>
#include <string>

#include "engine/TextRules.h"
#include "payrun/JsonText.h"

namespace {
char* Copied(char* out, const std::string& text) {
    return std::copy(text.begin(), text.end(), out);
}
}  // namespace

char* WritePrintedTextByRule(char* out, int slot, double value) {
    return Copied(out, ReportValueText(slot, value));
}

char* WritePrintedJsonByRule(char* out, int slot, double value) {
    std::string json;
    AppendJsonPrinted(json, ReportValueText(slot, value));
    return Copied(out, json);
}
