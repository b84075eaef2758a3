#pragma once
// The reports of a batch run as one PDF document drawn by Qt, a page for
// each row, streamed into a SafeFile as the pages are finished.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "fileio/SafeFile.h"
#include "payrun/ReportPages.h"

class DrawingPool;
class QIODevice;
class QPainter;
class QPdfWriter;

class PdfPages : public ReportPages {
  public:
    // `beforeDrawing` runs before anything is drawn, so that a program
    // without a Qt application of its own starts one only when it draws.
    explicit PdfPages(std::function<void()> beforeDrawing = {});
    ~PdfPages() override;
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    std::error_code Begin(const std::string& path) override;
    std::error_code AddPage(const TDate& date, const TValueTable& values,
                            const TTransferBuffer& comment) override;
    std::error_code Finish() override;
    std::error_code Commit() override;
    std::error_code Documents(const TDate& date, const std::vector<ReportRequest>& requests,
                              std::vector<std::string>& pdfs) override;
    SafeFile::Obstacle Blocker() const override;

  private:
    std::error_code StartDrawing();
    // The file's failure, or else `drawingFailed` (EIO) when the drawing
    // failed without the file saying why.
    std::error_code Failure(bool drawingFailed) const;

    std::function<void()> beforeDrawing_;
    std::unique_ptr<DrawingPool> pool_;  // made for the first documents
    std::optional<SafeFile> file_;
    std::unique_ptr<QIODevice> device_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    bool drawing_ = false;
    bool pageDrawn_ = false;
};
