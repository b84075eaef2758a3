#pragma once
// A PDF document of many pages cut into one document per page, each page
// with the very objects the whole had: its content, its resources and the
// fonts they share. Embedding the fonts is what makes a fresh document cost
// several times a page, and Qt's PDF writer embeds them anew in each; cut
// from one document, every page's document has them for the cost of a copy.
//
// Reads the documents Qt's PDF writer makes: a classic cross-reference
// table, no object streams, and one Pages node listing every page.

#include <string>
#include <string_view>
#include <vector>

// One document per page of `pdf`, in page order; none when `pdf` is not
// laid out as Qt writes it.
std::vector<std::string> SplitPdfPages(std::string_view pdf);
