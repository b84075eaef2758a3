#include "platform/Resources.h"

#include <QString>

namespace {
QString ResourcePath(const char* folder, const char* name) {
    return QStringLiteral(":/%1/%2.png").arg(QLatin1String(folder), QLatin1String(name));
}
}  // namespace

QImage LoadBitmap(const char* name) { return QImage(ResourcePath("pictures", name)); }

QImage LoadIconImage(const char* name) { return QImage(ResourcePath("icons", name)); }

QIcon LoadIcon(const char* name) {
    const QImage image = LoadIconImage(name);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
