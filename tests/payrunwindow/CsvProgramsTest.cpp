// The desktop's programs for CSV files under fake XDG folders: the default
// when it is another program, the others offered when it is this one (or
// none is set), none at all, and the Exec line expanded for a file.

#include <QDir>
#include <QStringList>
#include <vector>

#include "payrunwindow/CsvPrograms.h"
#include "tests/payrunwindow/PayRunFixture.h"

namespace {

const QString OwnId = QStringLiteral("com.example.Quorvel95.PayRun.desktop");

QByteArray DesktopEntry(const char* name, const char* exec) {
    return QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=" + exec +
           "\nMimeType=text/csv;text/plain;\n";
}

class CsvProgramsTest : public PayRunFixture {
  protected:
    void SetUp() override {
        PayRunFixture::SetUp();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                 "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"})
            saved_.push_back({name, qgetenv(name)});
        qputenv("XDG_CONFIG_HOME", PathOf(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", PathOf(QStringLiteral("etc")).toUtf8());
        qputenv("XDG_DATA_HOME", PathOf(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", PathOf(QStringLiteral("system")).toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
        WriteFile(QStringLiteral("system/applications/") + OwnId,
                  DesktopEntry("Quorvel 95 Pay Run", "quorvel-payrun %f"));
        WriteFile(QStringLiteral("system/applications/org.example.Sheets.desktop"),
                  DesktopEntry("Sheets", "sheets --view %U"));
        WriteFile(QStringLiteral("system/applications/org.example.Grid.desktop"),
                  DesktopEntry("Grid", "grid %F"));
        WriteFile(QStringLiteral("system/applications/org.example.Pad.desktop"),
                  DesktopEntry("Pad", "pad %f"));
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    static QStringList Ids(const std::vector<CsvProgram>& programs) {
        QStringList ids;
        for (const CsvProgram& program : programs) ids << program.Id;
        ids.sort();
        return ids;
    }

    std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(CsvProgramsTest, StartsTheDefaultWhenItIsAnotherProgram) {
    WriteFile(QStringLiteral("etc/mimeapps.list"),
              "[Default Applications]\ntext/csv=org.example.Pad.desktop\n");
    // The user's list comes first; a default that is not installed is passed over.
    WriteFile(QStringLiteral("config/mimeapps.list"),
              "[Default Applications]\ntext/csv=gone.desktop;org.example.Grid.desktop;\n");
    const SpreadsheetChoice choice = FindSpreadsheetChoice(OwnId);
    ASSERT_TRUE(choice.Default.has_value());
    EXPECT_EQ(choice.Default->Id, QStringLiteral("org.example.Grid.desktop"));
    EXPECT_EQ(choice.Default->Name, QStringLiteral("Grid"));
}

TEST_F(CsvProgramsTest, OffersTheOthersWhenThisProgramIsTheDefault) {
    WriteFile(QStringLiteral("config/mimeapps.list"),
              "[Default Applications]\ntext/csv=" + OwnId.toUtf8() +
                  "\n[Removed Associations]\ntext/csv=org.example.Pad.desktop\n");
    // Without a cache the data folder's entries are read; with one, only it.
    SpreadsheetChoice choice = FindSpreadsheetChoice(OwnId);
    EXPECT_FALSE(choice.Default.has_value());
    EXPECT_EQ(Ids(choice.Offered), (QStringList{QStringLiteral("org.example.Grid.desktop"),
                                                QStringLiteral("org.example.Sheets.desktop")}));

    WriteFile(QStringLiteral("system/applications/mimeinfo.cache"),
              "[MIME Cache]\ntext/csv=" + OwnId.toUtf8() + ";org.example.Sheets.desktop;\n");
    WriteFile(QStringLiteral("home/applications/mimeapps.list"),
              "[Added Associations]\ntext/csv=org.example.Pad.desktop;\n");
    choice = FindSpreadsheetChoice(OwnId);
    EXPECT_EQ(Ids(choice.Offered), (QStringList{QStringLiteral("org.example.Sheets.desktop")}));
}

TEST_F(CsvProgramsTest, HasNothingWhenOnlyThisProgramHandlesCsv) {
    WriteFile(QStringLiteral("system/applications/mimeinfo.cache"),
              "[MIME Cache]\ntext/csv=" + OwnId.toUtf8() + ";\n");
    const SpreadsheetChoice choice = FindSpreadsheetChoice(OwnId);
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
