/*
 * Checks a comment by its count of UTF-8 characters, not bytes, and words the refusal.
 */
#include "payrun/CommentRule.h"

#include <charconv>
#include <iterator>

#include "report/CommentBuffer.h"
#include "text/Utf8.h"

Problem CommentError(const std::string& comment) {
    const int characters = CountUtf8Characters(comment);
    // A negative count marks malformed text, so it is tested first: the length comparison below
    // would let it pass.
    if (characters < 0) return "the comment is not valid UTF-8 text";
    if (characters > CommentMaxCharacters) {
        char digits[16];
        std::string message = "the comment has ";
        message.append(digits, std::to_chars(std::begin(digits), std::end(digits), characters).ptr);
        message += " characters; at most ";
        message.append(
            digits, std::to_chars(std::begin(digits), std::end(digits), CommentMaxCharacters).ptr);
        return message + " fit on the report";
    }
    return std::nullopt;
}
