// The desktop's programs for CSV files under fake XDG folders: the default
// when it is another program, the others offered when it is this one (or
// none is set), none at all, and the Exec line expanded for a file.

#include <QDir>
#include <QStringList>
#include <vector>

#include "payrunwindow/commands/CsvPrograms.h"
#include "tests/payrunwindow/FakeDesktop.h"
#include "tests/payrunwindow/PayRunFixture.h"

namespace {

class CsvProgramsTest : public PayRunFixture {
  protected:
    FakeDesktop desktop_{PathOf(QStringLiteral("desktop"))};

    static QStringList Ids(const std::vector<CsvProgram>& programs) {
        QStringList ids;
        for (const CsvProgram& program : programs) ids << program.Id;
        ids.sort();
        return ids;
    }
};

TEST_F(CsvProgramsTest, StartsTheDefaultWhenItIsAnotherProgram) {
    desktop_.Write(QStringLiteral("etc/mimeapps.list"),
                   "[Default Applications]\ntext/csv=org.example.Pad.desktop\n");
    // The user's list comes first; a default that is not installed is passed over.
    desktop_.Write(QStringLiteral("config/mimeapps.list"),
                   "[Default Applications]\ntext/csv=gone.desktop;org.example.Grid.desktop;\n");
    const SpreadsheetChoice choice = FindSpreadsheetChoice(PayRunDesktopId);
    ASSERT_TRUE(choice.Default.has_value());
    EXPECT_EQ(choice.Default->Id, QStringLiteral("org.example.Grid.desktop"));
    EXPECT_EQ(choice.Default->Name, QStringLiteral("Grid"));
}

TEST_F(CsvProgramsTest, OffersTheOthersWhenThisProgramIsTheDefault) {
    desktop_.Write(QStringLiteral("config/mimeapps.list"),
                   "[Default Applications]\ntext/csv=" + PayRunDesktopId.toUtf8() +
                       "\n[Removed Associations]\ntext/csv=org.example.Pad.desktop\n");
    // Without a cache the data folder's entries are read; with one, only it.
    SpreadsheetChoice choice = FindSpreadsheetChoice(PayRunDesktopId);
    EXPECT_FALSE(choice.Default.has_value());
    EXPECT_EQ(Ids(choice.Offered), (QStringList{QStringLiteral("org.example.Grid.desktop"),
                                                QStringLiteral("org.example.Sheets.desktop")}));

    desktop_.Write(
        QStringLiteral("system/applications/mimeinfo.cache"),
        "[MIME Cache]\ntext/csv=" + PayRunDesktopId.toUtf8() + ";org.example.Sheets.desktop;\n");
    desktop_.Write(QStringLiteral("home/applications/mimeapps.list"),
                   "[Added Associations]\ntext/csv=org.example.Pad.desktop;\n");
    choice = FindSpreadsheetChoice(PayRunDesktopId);
    EXPECT_EQ(Ids(choice.Offered), (QStringList{QStringLiteral("org.example.Sheets.desktop")}));
}

TEST_F(CsvProgramsTest, HasNothingWhenOnlyThisProgramHandlesCsv) {
    desktop_.Write(QStringLiteral("system/applications/mimeinfo.cache"),
                   "[MIME Cache]\ntext/csv=" + PayRunDesktopId.toUtf8() + ";\n");
    const SpreadsheetChoice choice = FindSpreadsheetChoice(PayRunDesktopId);
    EXPECT_FALSE(choice.Default.has_value());
    EXPECT_TRUE(choice.Offered.empty());
}

TEST(ExpandedExec, GivesTheFileWhereTheLineAsksForIt) {
    struct Case {
        const char* Exec;
        QStringList Command;
    };
    const QString file = QStringLiteral("/home/a b/week.csv");
    const Case cases[] = {
        {"sheets %f", {"sheets", file}},
        {"sheets --view %U", {"sheets", "--view", "file:///home/a%20b/week.csv"}},
        {"\"/opt/My Sheets/run\" %F", {"/opt/My Sheets/run", file}},
        {"run \"say \\\"hi\\\"\" %f", {"run", "say \"hi\"", file}},
        {"sheets %i --title=%c %k 100%% %f", {"sheets", "--title=Sheets", "100%", file}},
        {"sheets", {"sheets", file}},
        {"sheets \"unclosed %f", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandedExec({"sheets.desktop", "Sheets", c.Exec}, file), c.Command) << c.Exec;
}

}  // namespace
