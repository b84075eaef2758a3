#include "payrunwindow/RosterHeader.h"

#include <QFile>
#include <QFileInfo>

#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "payrun/CsvReader.h"
#include "payrun/DelimiterGuess.h"
#include "payrun/RosterRow.h"

namespace {
// Room for the longest header a clerk's roster has, and more.
constexpr qint64 HeaderBytes = qint64{64} * 1024;
}  // namespace

char LikelyDelimiterOf(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return ',';
    const QByteArray start = file.read(HeaderBytes);
    return LikelyDelimiter(std::string_view(start.constData(), std::size_t(start.size())));
}

std::vector<std::string> HeaderNamesOf(const QString& path, char delimiter) {
    FileDescriptor fd;
    if (!QFileInfo(path).isFile() || OpenForReading(QFile::encodeName(path).constData(), fd))
        return {};
    CsvReader reader(fd.Get(), {}, delimiter);
    // Blank rows above the header are skipped, as a run skips them.
    CsvReader::Result result = reader.Next();
    while (result == CsvReader::Record && IsBlankRow(reader.Cells())) result = reader.Next();
    if (result != CsvReader::Record) return {};
    return {reader.Cells().begin(), reader.Cells().end()};
}
