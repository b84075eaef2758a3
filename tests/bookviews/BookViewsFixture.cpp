#include "BookViewsFixture.h"

#include <QApplication>
#include <QSettings>

#include "tests/qt/QtApplication.h"

BookViewsFixture::BookViewsFixture() { QtTestApplication<QApplication>(); }

void BookViewsFixture::SetUp() {
    ASSERT_TRUE(files_.isValid());
    ASSERT_TRUE(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings().clear();
}
