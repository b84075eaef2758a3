#include "pdfpages/PdfPages.h"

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
#include <utility>
#include <vector>

#include "fileio/SystemError.h"
#include "paint/PainterSurface.h"
#include "paint/PdfPageSplit.h"
#include "paint/ReportPdf.h"
#include "pdfpages/DrawingPool.h"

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

PdfPages::PdfPages(std::function<void()> beforeDrawing)
    : beforeDrawing_(std::move(beforeDrawing)) {}

// The painter ends before its writer, the writer before its device, and the
// device before the file, which is abandoned unless committed.
PdfPages::~PdfPages() {
    painter_.reset();
    writer_.reset();
    device_.reset();
}

std::error_code PdfPages::Begin(const std::string& path) {
    if (beforeDrawing_) beforeDrawing_();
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

// A fresh document costs several times a page, most of it embedding its
// fonts, which Qt does anew in each: so the reports are drawn as the pages
// of a few documents side by side, and each page is cut out as a document
// of its own.
std::error_code PdfPages::Documents(const TDate& date, const std::vector<ReportRequest>& requests,
                                    std::vector<std::string>& pdfs) {
    constexpr std::size_t FewestPagesAPart = 16;
    if (beforeDrawing_) beforeDrawing_();
    if (!pool_) pool_ = std::make_unique<DrawingPool>(DrawingThreads());
    const std::size_t parts = std::max<std::size_t>(
        1, std::min<std::size_t>(DrawingThreads() + 1, requests.size() / FewestPagesAPart));
    pdfs.assign(requests.size(), {});
    std::atomic<bool> failed{false};
    pool_->Run(parts, [&](std::size_t part) {
        const std::size_t first = requests.size() * part / parts;
        const std::size_t end = requests.size() * (part + 1) / parts;
        std::vector<const TValueTable*> values;
        std::vector<const TTransferBuffer*> comments;
        for (std::size_t i = first; i < end; ++i) {
            values.push_back(requests[i].Values);
            comments.push_back(requests[i].Comment);
        }
        const QByteArray drawn = ReportsPdf(date, values, comments);
        std::vector<std::string> pages = SplitPdfPages(
            std::string_view(drawn.constData(), static_cast<std::size_t>(drawn.size())));
        if (pages.size() != end - first) {
            failed = true;
            return;
        }
        for (std::size_t i = first; i < end; ++i) pdfs[i] = std::move(pages[i - first]);
    });
    return failed ? SystemError(EIO) : std::error_code();
}

SafeFile::Obstacle PdfPages::Blocker() const {
    return file_ ? file_->Blocker() : SafeFile::Obstacle();
}
