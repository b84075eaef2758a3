#pragma once
// The book window's words for what the book library tells: why a book or
// a change failed, where a book is open for writing, and a finding of the
// week's check, each as one sentence of the window's own.
//
//   BookError ─▶ "WHAT: WHY."

#include <QString>
#include <string>
#include <vector>

#include "book/BookError.h"
#include "payrun/Finding.h"

// Why `error` stopped the work, after "…: ".
QString BookReason(const BookError& error);
// `what` ("The book “week.qbook” cannot be opened") and why, as a sentence.
QString BookFailure(const QString& what, const BookError& error);
// Said when the book opens read-only because `holder` ("HOST PID") writes it.
QString ReadOnlyMessage(const std::string& holder);
// A finding of the week's check, with the key of the row it is about.
QString FindingText(const Finding& finding, const QString& key);
// How many of `findings` are problems rather than warnings.
long ProblemCount(const std::vector<Finding>& findings);
