#pragma once
// The book's parts on Qt's offscreen platform: one QApplication, settings
// of the test's own in a fresh folder, and a folder for the test's files.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class BookViewsFixture : public ::testing::Test {
  protected:
    // The application comes first, so that a test's widgets may be members.
    BookViewsFixture();
    void SetUp() override;

    QTemporaryDir files_;

  private:
    QTemporaryDir settings_;
};
