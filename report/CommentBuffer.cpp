#include "report/CommentBuffer.h"

#include <algorithm>
#include <cstddef>

#include "text/Utf8.h"

namespace {

// The byte offset where each character starts, and the text's end last.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    // A byte that starts no well-formed sequence is a character of its own, so
    // that every byte belongs to exactly one character.
    for (std::size_t at = 0; at < text.size();
         at += std::max<std::size_t>(1, Utf8SequenceLength(text, at))) {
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
