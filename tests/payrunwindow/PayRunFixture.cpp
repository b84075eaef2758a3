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
    QString path = PathOf(name);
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

RunChoices SampleRunChoices() {
    RunChoices choices;
    choices.PayDate = TDate{18, 12, 2026};
    choices.Run.Comment = "{Name}, employee {Id} — {{week 51}}";
    choices.Run.ColumnMaps = {{"Overtime", "DoubleTimeHours"}, {"State Tax %", "LocalTaxPercent"}};
    choices.Run.CarriedColumns = {"Pay Rate"};
    choices.GroupColumn = "Department";
    return choices;
}

void ExpectSameChoices(const RunChoices& got, const RunChoices& want) {
    EXPECT_EQ(got.PayDate.Day, want.PayDate.Day);
    EXPECT_EQ(got.PayDate.Month, want.PayDate.Month);
    EXPECT_EQ(got.PayDate.Year, want.PayDate.Year);
    EXPECT_EQ(got.PayDateProposed, want.PayDateProposed);
    EXPECT_EQ(got.Run.Comment, want.Run.Comment);
    ASSERT_EQ(got.Run.ColumnMaps.size(), want.Run.ColumnMaps.size());
    for (std::size_t i = 0; i < want.Run.ColumnMaps.size(); ++i) {
        EXPECT_EQ(got.Run.ColumnMaps[i].Column, want.Run.ColumnMaps[i].Column);
        EXPECT_EQ(got.Run.ColumnMaps[i].Input, want.Run.ColumnMaps[i].Input);
    }
    EXPECT_EQ(got.Run.CarriedColumns, want.Run.CarriedColumns);
    EXPECT_EQ(got.GroupColumn, want.GroupColumn);
    EXPECT_EQ(got.Key, want.Key);
    EXPECT_EQ(got.Run.Delimiter, want.Run.Delimiter);
    EXPECT_EQ(got.Run.Totals, want.Run.Totals);
    EXPECT_EQ(got.Run.Numbers, want.Run.Numbers);
    EXPECT_EQ(got.Run.Text, want.Run.Text);
    EXPECT_EQ(got.Money.Bank, want.Money.Bank);
    EXPECT_EQ(got.Money.Accounts, want.Money.Accounts);
    EXPECT_EQ(got.Money.Format, want.Money.Format);
}

RunChoices EveryRunChoice() {
    RunChoices choices = SampleRunChoices();
    choices.PayDateProposed = true;
    choices.Key = "Employee ID";
    choices.Run.Delimiter = ';';
    choices.Run.Totals = TotalsRows::LeftOut;
    choices.Run.Numbers = NumberCells::Spreadsheet;
    choices.Run.Text = RosterText::Windows1252;
    choices.Money.Bank[static_cast<std::size_t>(BankField::CompanyName)] = "Wälder & Co";
    choices.Money.Bank[static_cast<std::size_t>(BankField::LineEnds)] = "crlf";
    choices.Money.Accounts[static_cast<std::size_t>(JournalLine::NetPay)] = "2100, Net Pay";
    choices.Money.Format = JournalFormat::GnuCash;
    return choices;
}
