#include "report/CommentBuffer.h"

#include <cstddef>

TTransferBuffer TCommentTransferBuffer = {};

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Bytes of the character that starts at `at`: a well-formed UTF-8 sequence, or
// a single byte for anything else, so that every byte belongs to exactly one
// character and nothing is read past the end.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t left = text.size() - at;
    const unsigned char lead = byte(0);
    std::size_t length = 1;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;   // overlong
        if (lead == 0xED) secondHigh = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;   // overlong
        if (lead == 0xF4) secondHigh = 0x8F;  // above U+10FFFF
    }
    if (length == 1 || left < length) return 1;
    if (byte(1) < secondLow || byte(1) > secondHigh) return 1;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 1;
    }
    return length;
}

// The byte offset where each character starts, and the text's end last.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) {
        starts.push_back(at);
    }
    starts.push_back(text.size());
    return starts;
}

// The last blank at or before character `from`, not before `to`; -1 if none.
int LastBlank(std::string_view text, const std::vector<std::size_t>& starts, int from, int to) {
    for (int i = from; i >= to; --i) {
        if (text[starts[i]] == ' ') return i;
    }
    return -1;
}

}  // namespace

void StoreComment(TTransferBuffer& buffer, std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const std::vector<std::size_t> starts = CharacterStarts(text);
    const std::size_t characters = starts.size() - 1;
    const std::size_t kept = characters < CommentMaxCharacters ? characters : CommentMaxCharacters;
    const std::size_t bytes = starts[kept];
    text.copy(buffer.Edit, bytes);
    buffer.Edit[bytes] = '\0';
}

std::vector<std::string> CommentLines(std::string_view comment) {
    constexpr int Width = 60;
    const std::vector<std::size_t> starts = CharacterStarts(comment);
    const int length = static_cast<int>(starts.size()) - 1;
    const auto segment = [&](int first, int end) {
        return std::string(comment.substr(starts[first], starts[end] - starts[first]));
    };
    if (length <= Width) return {std::string(comment)};

    // A line ends with the last blank within its 60 characters; a line of 60
    // characters without a blank is broken after its 60th.
    const auto lineEnd = [&](int first) {
        const int blank = LastBlank(comment, starts, first + Width - 1, first);
        return blank >= 0 ? blank + 1 : first + Width;
    };
    const int second = lineEnd(0);
    if (length <= 2 * Width) return {segment(0, second), segment(second, length)};
    const int third = lineEnd(second);
    return {segment(0, second), segment(second, third), segment(third, length)};
}
