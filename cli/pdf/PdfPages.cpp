#include "cli/pdf/PdfPages.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <thread>

#include "cli/pdf/DrawingPool.h"
#include "cli/pdf/OffscreenApplication.h"
#include "fileio/SystemError.h"
#include "paint/PainterSurface.h"
#include "paint/ReportPdf.h"

namespace {
// The PDF writer's output handed to the safe writer as it comes.
class SafeFileDevice : public QIODevice {
  public:
    explicit SafeFileDevice(SafeFile& file) : file_(file) {}
    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return file_.Append(std::string_view(data, static_cast<std::size_t>(size))) ? -1 : size;
    }

  private:
    SafeFile& file_;
};

// The threads that draw besides the caller's: as many as there are cores,
// up to a few, past which the documents' writing is what waits.
unsigned DrawingThreads() {
    constexpr unsigned MostThreads = 7;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? std::min(cores - 1, MostThreads) : 0;
}

}  // namespace

PdfPages::PdfPages() = default;

// The painter ends before its writer, the writer before its device, and the
// device before the file, which is abandoned unless committed.
PdfPages::~PdfPages() {
    painter_.reset();
    writer_.reset();
    device_.reset();
}

std::error_code PdfPages::Begin(const std::string& path) {
    if (!application_) application_ = std::make_unique<OffscreenApplication>();
    // The safe writer writes its own standard output through, as it comes.
    file_.emplace(path == "-" ? "/dev/stdout" : path);
    if (const std::error_code error = file_->Error()) return error;
    device_ = std::make_unique<SafeFileDevice>(*file_);
    device_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(device_.get());
    SetUpReportPdf(*writer_);
    painter_ = std::make_unique<QPainter>();
    return {};
}

std::error_code PdfPages::Failure(bool drawingFailed) const {
    if (const std::error_code error = file_->Error()) return error;
    return drawingFailed ? SystemError(EIO) : std::error_code();
}

std::error_code PdfPages::StartDrawing() {
    if (!drawing_) drawing_ = painter_->begin(writer_.get());
    return Failure(!drawing_);
}

std::error_code PdfPages::AddPage(const TDate& date, const TValueTable& values,
                                  const TTransferBuffer& comment) {
    if (const std::error_code error = StartDrawing()) return error;
    if (pageDrawn_ && !writer_->newPage()) return Failure(true);
    {
        TPainterDC dc(*painter_);
        ReportPrint(dc, date, values, comment);
    }
    pageDrawn_ = true;
    return file_->Error();
}

// A roster without rows still gives a document: one empty page.
std::error_code PdfPages::Finish() {
    if (const std::error_code error = StartDrawing()) return error;
    if (const std::error_code error = Failure(!painter_->end())) return error;
    return file_->Prepare();
}

std::error_code PdfPages::Commit() { return file_->Commit(); }

// A fresh document costs far more than a page, most of it embedding its
// fonts, which Qt does anew for each; so documents are drawn side by side.
std::error_code PdfPages::Documents(const TDate& date, const std::vector<ReportRequest>& requests,
                                    std::vector<std::string>& pdfs) {
    if (!application_) application_ = std::make_unique<OffscreenApplication>();
    if (!pool_) pool_ = std::make_unique<DrawingPool>(DrawingThreads());
    pdfs.resize(requests.size());
    std::atomic<bool> failed{false};
    pool_->Run(requests.size(), [&](std::size_t i) {
        const QByteArray drawn = ReportPdf(date, *requests[i].Values, *requests[i].Comment);
        if (drawn.isEmpty()) failed = true;
        pdfs[i].assign(drawn.constData(), static_cast<std::size_t>(drawn.size()));
    });
    return failed ? SystemError(EIO) : std::error_code();
}

SafeFile::Obstacle PdfPages::Blocker() const {
    return file_ ? file_->Blocker() : SafeFile::Obstacle();
}
