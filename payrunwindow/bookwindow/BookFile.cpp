#include "payrunwindow/bookwindow/BookFile.h"

#include <QFile>

#include "book/BookSchema.h"

namespace {
constexpr char SqliteHeader[] = "SQLite format 3";  // and its terminating zero
constexpr qint64 ApplicationIdAt = 68;
}  // namespace

bool IsBookFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(ApplicationIdAt + 4);
    if (head.size() < ApplicationIdAt + 4 ||
        !head.startsWith(QByteArray(SqliteHeader, sizeof SqliteHeader)))
        return false;
    quint32 id = 0;
    for (qint64 i = ApplicationIdAt; i < ApplicationIdAt + 4; ++i)
        id = (id << 8) | static_cast<quint8>(head[i]);
    return id == static_cast<quint32>(BookApplicationId);
}
