#include "tests/qt/PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString DecodeEntities(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

}  // namespace

std::vector<PdfPage> ReadPdfWords(const QString& path) {
    const QString html = Run(QStringLiteral("pdftotext"), {"-bbox", "-raw", path, "-"});
    static const QRegularExpression Tag(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.-]+)" yMin="([\d.-]+)" )re"
        R"re(xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    std::vector<PdfPage> pages;
    for (const QRegularExpressionMatch& match : Tag.globalMatch(html)) {
        if (!match.captured(1).isEmpty()) {
            pages.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(), {}});
        } else if (!pages.empty()) {
            pages.back().Words.push_back(
                {DecodeEntities(match.captured(7)), match.captured(3).toDouble(),
                 match.captured(4).toDouble(), match.captured(5).toDouble(),
                 match.captured(6).toDouble()});
        }
    }
    return pages;
}

QMap<QString, QString> ReadPdfInfo(const QString& path) {
    QMap<QString, QString> info;
    for (const QString& line : Run(QStringLiteral("pdfinfo"), {path}).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0) info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

QImage RenderPdfPage(const QString& path, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"),
        {"-png", "-r", QString::number(dpi), "-singlefile", "-f", "1", "-l", "1", path, base});
    return QImage(base + QStringLiteral(".png"));
}
