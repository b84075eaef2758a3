#include "PayRunFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "payrunwindow/PayRunApplication.h"
#include "tests/qt/QtApplication.h"

void PayRunFixture::SetUp() {
    QtTestApplication<QApplication>();
    PreparePayRunApplication();
    ASSERT_TRUE(files_.isValid());
    ASSERT_TRUE(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

QString PayRunFixture::PathOf(const QString& name) const { return files_.filePath(name); }

QString PayRunFixture::WriteFile(const QString& name, const QByteArray& content) const {
    const QString path = PathOf(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteInPlace(path, content);
    return path;
}

void WriteInPlace(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

void ReplaceByRename(const QString& path, const QByteArray& content) {
    const QString fresh = path + QStringLiteral(".new");
    WriteInPlace(fresh, content);
    ASSERT_EQ(
        std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}
