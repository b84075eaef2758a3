#pragma once
// A fixture for the pay run's widgets on Qt's offscreen platform: one
// QApplication for the run, named as the program names it, settings of the
// test's own in a fresh folder, and a folder for the test's files.

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "payrunwindow/runplans/RunChoices.h"

// Failures show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class PayRunFixture : public ::testing::Test {
  protected:
    void SetUp() override;

    // Writes `content` to `name` in the test's folder, making the folders
    // it names; returns its path.
    QString WriteFile(const QString& name, const QByteArray& content) const;
    // The path of `name` in the test's folder, without making it.
    QString PathOf(const QString& name) const;

    QTemporaryDir files_;

  private:
    QTemporaryDir settings_;
};

// Writes `content` over the file at `path` in place, as a spreadsheet that
// saves in place does.
void WriteInPlace(const QString& path, const QByteArray& content);
// Replaces the file at `path` by a new one renamed over it, as an editor that
// saves through a fresh file does.
void ReplaceByRename(const QString& path, const QByteArray& content);

// Choices that set everything: a date, a comment with placeholders, braces
// and a character beyond ASCII, the lookalike columns "Overtime" and
// "State Tax %" fed to inputs other than those their names suggest, "Pay
// Rate" carried, and the group column "Department".
RunChoices SampleRunChoices();
// The sample's choices, and how the roster is read set away from each
// default: the key "Employee ID", semicolons, totals rows left out,
// spreadsheet numbers, Windows-1252 text, and the date proposed.
RunChoices EveryRunChoice();
void ExpectSameChoices(const RunChoices& got, const RunChoices& want);
