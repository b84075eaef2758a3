#pragma once
// The comment of a pay report: what is typed in the comment dialog just
// before printing, or a roster row's. It is never saved.

#include <string>
#include <string_view>
#include <vector>

// Characters are Unicode code points; the buffer holds them as UTF-8.
constexpr int CommentMaxCharacters = 179;
constexpr int CommentBufferBytes = CommentMaxCharacters * 4 + 1;

struct TTransferBuffer {
    char Edit[CommentBufferBytes];  // zero-terminated UTF-8
};

// Copies `text` into `buffer`, keeping at most CommentMaxCharacters whole
// characters (and stopping at an embedded zero byte).
void StoreComment(TTransferBuffer& buffer, std::string_view text);

// The comment broken into the lines the report prints (none, one, two or
// three), each line exactly the characters of its part of the comment.
std::vector<std::string> CommentLines(std::string_view comment);
