#pragma once
// Where batch --pdf puts each row's pay report: one document, one page per
// row, written through a SafeFile; and batch --pdf-each, a document per row. The drawing needs Qt,
// so only the helper program that draws has an implementation.

#include <string>
#include <system_error>
#include <vector>

#include "fileio/SafeFile.h"
#include "report/Report.h"

// One report of a document of its own.
struct ReportRequest {
    const TValueTable* Values;
    const TTransferBuffer* Comment;
};

class ReportPages {
  public:
    virtual ~ReportPages() = default;

    // Prepares the document at `path` ("-": standard output). Returns the
    // failure that says why it cannot be written, if any.
    virtual std::error_code Begin(const std::string& path) = 0;
    // Draws the report of `values` and `comment`, dated `date`, as the next
    // page. Returns the failure, if any.
    virtual std::error_code AddPage(const TDate& date, const TValueTable& values,
                                    const TTransferBuffer& comment) = 0;
    // Ends the document and puts it on the disk, short of making it the
    // file's content. Returns the failure, if any.
    virtual std::error_code Finish() = 0;
    // Makes the finished document the file's content. Returns the failure,
    // if any; a document not committed leaves the old file as it was.
    virtual std::error_code Commit() = 0;
    // The reports of `requests`, dated `date`, each drawn as a page is but
    // as the whole of a document of its own, their bytes into `pdfs` in the
    // same order (batch --pdf-each); several may be drawn at once. Needs no
    // Begin. Returns the failure, if any.
    virtual std::error_code Documents(const TDate& date, const std::vector<ReportRequest>& requests,
                                      std::vector<std::string>& pdfs) = 0;
    // What stopped the file's save when it was not the file itself.
    virtual SafeFile::Obstacle Blocker() const = 0;
};
