#include "cli/pdf/PdfPages.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <string_view>

#include "cli/pdf/OffscreenApplication.h"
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
        return file_.Append(std::string_view(data, static_cast<std::size_t>(size))) == 0 ? size
                                                                                         : -1;
    }

  private:
    SafeFile& file_;
};

}  // namespace

PdfPages::PdfPages() = default;

// The painter ends before its writer, the writer before its device, and the
// device before the file, which is abandoned unless committed.
PdfPages::~PdfPages() {
    painter_.reset();
    writer_.reset();
    device_.reset();
}

int PdfPages::Begin(const std::string& path) {
    application_ = std::make_unique<OffscreenApplication>();
    file_.emplace(path);
    if (file_->Error()) return file_->Error();
    device_ = std::make_unique<SafeFileDevice>(*file_);
    device_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(device_.get());
    SetUpReportPdf(*writer_);
    painter_ = std::make_unique<QPainter>();
    return 0;
}

int PdfPages::StartDrawing() {
    if (!drawing_) drawing_ = painter_->begin(writer_.get());
    if (!drawing_ && file_->Error() == 0) return EIO;
    return file_->Error();
}

int PdfPages::AddPage(const TDate& date, const TValueTable& values,
                      const TTransferBuffer& comment) {
    if (const int error = StartDrawing()) return error;
    if (pageDrawn_ && !writer_->newPage()) return file_->Error() ? file_->Error() : EIO;
    {
        TPainterDC dc(*painter_);
        ReportPrint(dc, date, values, comment);
    }
    pageDrawn_ = true;
    return file_->Error();
}

// A roster without rows still gives a document: one empty page.
int PdfPages::Commit() {
    if (const int error = StartDrawing()) return error;
    if (!painter_->end() && file_->Error() == 0) return EIO;
    if (file_->Error()) return file_->Error();
    return file_->Commit();
}
