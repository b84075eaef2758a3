#pragma once
// Where batch --pdf puts each row's pay report: one document, one page per
// row, written through a SafeFile. The drawing needs Qt, so only the helper
// program that draws has an implementation.

#include <string>

#include "report/Report.h"

class ReportPages {
  public:
    virtual ~ReportPages() = default;

    // Prepares the document at `path`. Returns 0 or the errno value that
    // says why it cannot be written.
    virtual int Begin(const std::string& path) = 0;
    // Draws the report of `values` and `comment`, dated `date`, as the next
    // page. Returns 0 or errno.
    virtual int AddPage(const TDate& date, const TValueTable& values,
                        const TTransferBuffer& comment) = 0;
    // Ends the document and makes it the file's content. Returns 0 or errno;
    // a document not committed leaves the old file as it was.
    virtual int Commit() = 0;
};
