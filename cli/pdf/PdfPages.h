#pragma once
// The reports of a batch run as one PDF document drawn by Qt, a page for
// each row, streamed into a SafeFile as the pages are finished.

#include <memory>
#include <optional>
#include <string>

#include "cli/ReportPages.h"
#include "fileio/SafeFile.h"

class OffscreenApplication;
class QIODevice;
class QPainter;
class QPdfWriter;

class PdfPages : public ReportPages {
  public:
    PdfPages();
    ~PdfPages() override;
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    int Begin(const std::string& path) override;
    int AddPage(const TDate& date, const TValueTable& values,
                const TTransferBuffer& comment) override;
    int Commit() override;

  private:
    int StartDrawing();

    std::unique_ptr<OffscreenApplication> application_;
    std::optional<SafeFile> file_;
    std::unique_ptr<QIODevice> device_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    bool drawing_ = false;
    bool pageDrawn_ = false;
};
