#pragma once
// A book window on Qt's offscreen platform over a scratch folder: a book
// made for "Example Works" from the example week's roster keyed by Id, the
// window's messages kept, settings of the test's own, the waits for its
// book and its check, and the command line tool to compare it with.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "payrunwindow/bookwindow/BookWindow.h"
#include "tests/fixtures/ScratchDirectory.h"

// Failures show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class BookWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A window of its own, its messages kept in Told().
    std::unique_ptr<BookWindow> NewWindow();
    // Makes the book at `path` in `window` and imports the example roster,
    // or its first `employees` alone.
    void MakeExampleBook(BookWindow& window, const std::string& path, int employees = 20);
    // Waits until the window's book, and its check, have answered.
    static void Settle(BookWindow& window);
    // Types `text` into input `input` of `row`, as the table's editor does.
    static bool Type(BookWindow& window, int row, int input, const QString& text);
    // Runs quorvel-cli with `arguments`: its exit status, and its messages in `said`.
    static int Cli(const QStringList& arguments, QString* said = nullptr);
    static QByteArray ReadAll(const QString& path);

    std::string BookPath() const { return scratch_ / "works.qbook"; }
    // The input column `column` of employee `key`'s row of week `week`, as
    // the file holds it.
    std::string Kept(const std::string& path, std::int64_t week, const std::string& key,
                     const std::string& column) const;

    ScratchDirectory scratch_;
    QStringList told_;

  private:
    QTemporaryDir settings_;
};
