/*
 * Builds the file's text in memory, the signature first, then each slot through FormatLf in table
 * order.
 */
#include "payfile/PayFileFormat.h"

#include "payfile/LfNumber.h"

std::string ComposePayFile(const TValueTable& values) {
    std::string text = PayFileSignature;
    text += ' ';
    for (const double value : values) {
        text += FormatLf(value);
        text += ' ';
    }
    return text;
}
