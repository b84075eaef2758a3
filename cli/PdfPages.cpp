#include "cli/PdfPages.h"

#include <QGuiApplication>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "paint/PainterSurface.h"

namespace {
// The page of `report --pdf`: Letter, portrait, margins of 0.25 in that leave
// the report's 8.00 in of width, at 1200 dots per inch.
constexpr int PdfResolution = 1200;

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

// Qt's own notes (a missing runtime folder, font fallbacks) are no concern of
// a script; only its serious complaints are passed on.
void PassOnSeriousQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quorvel-cli: %s\n", message.toLocal8Bit().constData());
}

// The PDF writer needs a GUI application, but never a display.
char Program[] = "quorvel-cli";
char PlatformOption[] = "-platform";
char Platform[] = "offscreen";
char* Arguments[] = {Program, PlatformOption, Platform, nullptr};
int ArgumentCount = 3;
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
    qInstallMessageHandler(PassOnSeriousQtMessages);
    application_ = std::make_unique<QGuiApplication>(ArgumentCount, Arguments);
    file_.emplace(path);
    if (file_->Error()) return file_->Error();
    device_ = std::make_unique<SafeFileDevice>(*file_);
    device_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(device_.get());
    writer_->setTitle(QStringLiteral("Quorvel"));
    writer_->setCreator(QStringLiteral("Quorvel 95"));
    writer_->setResolution(PdfResolution);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    painter_ = std::make_unique<QPainter>();
    return 0;
}

int PdfPages::StartDrawing() {
    if (!drawing_) drawing_ = painter_->begin(writer_.get());
    if (!drawing_ && file_->Error() == 0) return EIO;
    return file_->Error();
}

int PdfPages::AddPage(const TDate& date) {
    if (const int error = StartDrawing()) return error;
    if (pageDrawn_ && !writer_->newPage()) return file_->Error() ? file_->Error() : EIO;
    {
        TPainterDC dc(*painter_);
        ReportPrint(dc, date);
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
