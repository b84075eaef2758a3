// The pay run's window through its real widgets: the titles and status of a
// load, the standard keys of its commands, the ways a roster is opened, the
// reload bar that never reloads by itself, what it keeps in the settings and
// the names a screen reader finds.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "PayRunFixture.h"
#include "ShownWindowFixture.h"
#include "payrunwindow/PayRunWindow.h"
#include "payrunwindow/ReloadBar.h"
#include "payrunwindow/StoredRunChoices.h"
#include "payrunwindow/dialogs/RunSettingsDialog.h"

namespace {

constexpr int EventWaitMs = 5000;
const QByteArray Roster = "Name,StraightHours,HourlyRate\nLee,40,20\n";

QAction* ActionNamed(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

using PayRunWindowTest = ShownWindowFixture;

TEST_F(PayRunWindowTest, TheTitleSaysWhatIsLoadingThenWhatIsShown) {
    PayRunWindow& window = Shown();
    EXPECT_EQ(window.windowTitle(), "Quorvel 95 Pay Run");
    const QString path = WriteFile("week51.csv", Roster);
    window.Open(path);
    EXPECT_EQ(window.windowTitle(), "Loading week51.csv… — Quorvel 95 Pay Run");
    auto* cancel = window.statusBar()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.LoadingPath().isEmpty(); }));
    EXPECT_EQ(window.windowTitle(), "week51.csv — Quorvel 95 Pay Run");
    EXPECT_EQ(window.RosterPath(), path);
    EXPECT_FALSE(cancel->isVisible());
}

TEST_F(PayRunWindowTest, CancelOrEscapeStopsALoadAndTheRosterShownStays) {
    PayRunWindow& window = Shown();
    const QString first = WriteFile("first.csv", Roster);
    OpenLoaded(first);
    window.Open(WriteFile("second.csv", Roster));
    auto* cancel = window.statusBar()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->shortcut(), QKeySequence(Qt::Key_Escape));
    cancel->click();
    EXPECT_TRUE(window.LoadingPath().isEmpty());
    EXPECT_FALSE(cancel->isVisible());
    QTest::qWait(50);
    EXPECT_EQ(window.RosterPath(), first);
    EXPECT_EQ(window.windowTitle(), "first.csv — Quorvel 95 Pay Run");
}

struct KeyCase {
    const char* Command;
    QKeySequence Key;
};

TEST_F(PayRunWindowTest, CommandsHaveTheDesktopsStandardKeys) {
    PayRunWindow& window = Shown();
    const KeyCase cases[] = {
        {"&Open…", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Re&load", QKeySequence(Qt::Key_F5)},
        {"&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"&Find…", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"Pay Run &Help", QKeySequence(Qt::Key_F1)},
    };
    for (const KeyCase& c : cases) {
        QAction* action = ActionNamed(window, c.Command);
        ASSERT_NE(action, nullptr) << c.Command;
        EXPECT_TRUE(action->shortcuts().contains(c.Key)) << c.Command;
    }
}

// Two commands of one menu with the same underlined letter make that letter
// only move between them.
TEST_F(PayRunWindowTest, EachMenusUnderlinedLettersAreDistinct) {
    PayRunWindow& window = Shown();
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        SCOPED_TRACE(menu->title().toStdString());
        QStringList letters;
        for (const QAction* action : menu->actions()) {
            const QKeySequence letter = QKeySequence::mnemonic(action->text());
            if (letter.isEmpty()) continue;
            EXPECT_FALSE(letters.contains(letter.toString())) << action->text().toStdString();
            letters << letter.toString();
        }
    }
}

TEST_F(PayRunWindowTest, KeysReachTheFilterTheCopyAndTheHelp) {
    PayRunWindow& window = Shown();
    OpenLoaded(WriteFile("roster.csv", Roster));
    QSignalSpy copied(&window, &PayRunWindow::CopyAsked);
    Table()->setFocus();
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied.count(), 1);

    QTest::keyClick(Table(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), FilterBox());
    QSignalSpy filtered(FilterBox(), &QLineEdit::textChanged);
    QTest::keyClicks(FilterBox(), "Lee");
    ASSERT_FALSE(filtered.isEmpty());
    EXPECT_EQ(filtered.last().first().toString(), "Lee");
    EXPECT_TRUE(FilterBox()->isClearButtonEnabled());

    QTest::keyClick(&window, Qt::Key_F1);
    auto* help = window.findChild<QTextBrowser*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Quorvel 95 Pay Run Help");
    EXPECT_TRUE(help->toPlainText().contains("{Column}"));
}

// A text box takes Ctrl+E and other Emacs keys on this desktop before the
// menus see them; typing in the filter must not take the commands' keys
// away, while the box keeps the editing keys it needs.
TEST_F(PayRunWindowTest, TheCommandsKeysWorkFromTheFilterBoxWhichKeepsItsEditingKeys) {
    PayRunWindow& window = Shown();
    OpenConfirmed(WriteFile("roster.csv", Roster));
    struct Case {
        const char* Command;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    const Case cases[] = {
        {"&Export Results…", Qt::Key_E, Qt::ControlModifier},
        {"Export Pa&y Stubs…", Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier},
        {"Re&load", Qt::Key_F5, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Command);
        QAction* action = ActionNamed(window, c.Command);
        ASSERT_NE(action, nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        // The last case's dialog took the window's activation with it.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        FilterBox()->setFocus();
        // The file dialog an export asks with is closed as soon as it shows.
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        QTest::keyClick(FilterBox(), c.Key, c.Modifiers);
        EXPECT_EQ(triggered.count(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.LoadingPath().isEmpty(); }));
    }

    QSignalSpy copied(&window, &PayRunWindow::CopyAsked);
    FilterBox()->setFocus();
    FilterBox()->setText("Lee");
    QTest::keyClick(FilterBox(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(FilterBox()->selectedText(), "Lee");
    QTest::keyClick(FilterBox(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied.count(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "Lee");
}

// Tab goes from the filter through the table, the totals, the problems and
// the stub's command, and back round, so that no part needs the mouse.
TEST_F(PayRunWindowTest, TabReachesEveryPartOfTheWindowInTurn) {
    Shown();
    OpenLoaded(WriteFile("roster.csv", Roster));
    Table()->setCurrentIndex(Table()->model()->index(0, 0));
    FilterBox()->setFocus();
    QStringList reached;
    for (int step = 0; step < 5; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const auto* button = qobject_cast<const QPushButton*>(focus);
        reached << (button ? button->text() : focus->accessibleName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(reached,
              (QStringList{"Filter", "Roster", "Totals", "Problems list", "Open in &Calculator…"}));
    EXPECT_EQ(QApplication::focusWidget(), FilterBox());
}

TEST_F(PayRunWindowTest, ARosterDroppedOnTheWindowIsOpened) {
    PayRunWindow& window = Shown();
    const QString path = WriteFile("dropped.csv", Roster);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_EQ(window.LoadingPath(), path);

    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    refused.ignore();
    QApplication::sendEvent(&window, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(PayRunWindowTest, OpenRecentListsTheRostersLoadedAndOpensThem) {
    PayRunWindow& window = Shown();
    const QString older = WriteFile("older.csv", Roster);
    const QString newer = WriteFile("newer.csv", Roster);
    const QString gone = WriteFile("gone.csv", Roster);
    OpenLoaded(older);
    OpenLoaded(gone);
    OpenLoaded(newer);
    ASSERT_TRUE(QFile::remove(gone));

    QAction* recent = ActionNamed(window, "Open &Recent");
    ASSERT_NE(recent, nullptr);
    QMenu* menu = recent->menu();
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction* entry : menu->actions())
        if (!entry->isSeparator()) entries << entry->text();
    EXPECT_EQ(entries, (QStringList{"&1 newer.csv", "&2 older.csv", "&Clear the List"}));

    menu->actions().at(1)->trigger();
    EXPECT_EQ(window.LoadingPath(), older);
}

TEST_F(PayRunWindowTest, AChangeOnDiskOffersAReloadAndNeverReloadsByItself) {
    PayRunWindow& window = Shown();
    const QString path = WriteFile("roster.csv", Roster);
    OpenLoaded(path);
    auto* bar = window.findChild<ReloadBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());

    ReplaceByRename(path, Roster + "Kim,38,21\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, EventWaitMs));
    EXPECT_TRUE(window.LoadingPath().isEmpty());

    QPushButton* reload = nullptr;
    for (QPushButton* button : bar->findChildren<QPushButton*>())
        if (button->text() == "Re&load") reload = button;
    ASSERT_NE(reload, nullptr);
    reload->click();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(window.LoadingPath(), path);
}

// A roster of many columns opens at once: only the columns in view are
// sized to their contents, each other one as it is scrolled into view.
TEST_F(PayRunWindowTest, ColumnsAreSizedToTheirContentsAsTheyComeIntoView) {
    QByteArray roster = "Name,StraightHours,HourlyRate";
    for (int column = 3; column < 300; ++column) roster += ",Note" + QByteArray::number(column);
    roster += "\nLee,40,20";
    for (int column = 3; column < 300; ++column) roster += "," + QByteArray(60, 'w');
    Shown();
    OpenLoaded(WriteFile("wide.csv", roster + "\n"));
    QTableView* table = Table();
    const int unsized = table->horizontalHeader()->defaultSectionSize();
    const auto columnNamed = [table](const char* name) {
        for (int column = 0; column < table->model()->columnCount(); ++column)
            if (table->model()->headerData(column, Qt::Horizontal).toString() == name)
                return column;
        return -1;
    };
    const int first = columnNamed("Note3");
    const int last = columnNamed("Note299");
    EXPECT_GT(table->columnWidth(first), unsized);
    EXPECT_EQ(table->columnWidth(last), unsized);

    // The column scrolled to the left edge, as the scroll bar's arrow
    // takes it there.
    const QHeaderView* header = table->horizontalHeader();
    table->horizontalScrollBar()->setValue(table->horizontalScrollMode() ==
                                                   QAbstractItemView::ScrollPerItem
                                               ? header->visualIndex(last)
                                               : header->sectionPosition(last));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->columnWidth(last) > unsized; }, EventWaitMs));
    EXPECT_EQ(table->columnWidth(last), table->columnWidth(first));
}

// Within the screen, yet most of it: a roster is wide.
TEST_F(PayRunWindowTest, TheFirstWindowFitsTheScreen) {
    PayRunWindow& window = Shown();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry())) << window.frameGeometry().x();
    EXPECT_GE(window.width(), available.width() * 3 / 4);
    EXPECT_GE(window.height(), available.height() * 3 / 4);
}

// The empty window's totals size no columns, yet their header has the
// height it takes once totals fill it, so that they show as many rows.
TEST_F(PayRunWindowTest, TheTotalsKeepTheirHeightFromTheEmptyWindowOn) {
    Shown();
    QHeaderView* header = Totals()->horizontalHeader();
    EXPECT_EQ(Totals()->model()->columnCount(), 0);
    const int empty = header->height();
    EXPECT_GT(empty, 0);
    OpenLoaded(WriteFile("week51.csv", Roster));
    ASSERT_GT(Totals()->model()->columnCount(), 0);
    EXPECT_EQ(header->height(), empty);
    EXPECT_EQ(header->sizeHint().height(), empty);
}

TEST_F(PayRunWindowTest, TheWindowsPlaceAndSizeAreKeptForTheNextStart) {
    PayRunWindow& window = Shown();
    window.resize(700, 450);
    window.close();
    PayRunWindow next;
    EXPECT_EQ(next.size(), QSize(700, 450));
}

TEST_F(PayRunWindowTest, RunSettingsAreKeptForTheRosterAndHandedOn) {
    PayRunWindow& window = Shown();
    // Carried columns a group may be, and one that looks like an input,
    // already fed to the input its name suggests.
    const QString path = WriteFile(
        "roster.csv", "Name,Department,Overtime,StraightHours,HourlyRate\nLee,Shop,2,40,20\n");
    RunChoices fed;
    fed.Run.ColumnMaps = {{"Overtime", "OvertimeHours"}};
    QSettings settings;
    SaveRunChoices(settings, path, fed);
    OpenLoaded(path);
    ASSERT_EQ(window.RosterPath(), path);
    QSignalSpy changed(&window, &PayRunWindow::RunChoicesChanged);

    ActionNamed(window, "&Settings…")->trigger();
    auto* dialog = window.findChild<RunSettingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    for (QLineEdit* comment : dialog->findChildren<QLineEdit*>())
        if (comment->accessibleName() == "Comment") comment->setText("{Name}");
    dialog->accept();
    ASSERT_EQ(changed.count(), 1);
    const RunChoices kept = LoadRunChoices(settings, path, TDate{});
    EXPECT_EQ(kept.Run.Comment, "{Name}");
    ASSERT_EQ(kept.Run.ColumnMaps.size(), 1u);
    EXPECT_EQ(kept.Run.ColumnMaps[0].Input, "OvertimeHours");
}

TEST_F(PayRunWindowTest, TheTableTheFilterTheBarAndTheStatusFieldsAreNamedForAReader) {
    PayRunWindow& window = Shown();
    // One employee with three cells that are no numbers.
    OpenLoaded(WriteFile("roster.csv",
                         "Name,StraightHours,HourlyRate,OvertimeHours\nLee,forty,twenty,two\n"));

    const auto nameOf = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(nameOf(Table()), "Roster");
    EXPECT_EQ(nameOf(FilterBox()), "Filter");
    EXPECT_EQ(nameOf(window.findChild<ReloadBar*>()), "Roster changed on disk");
    QStringList fields;
    for (QLabel* label : window.statusBar()->findChildren<QLabel*>())
        if (!label->accessibleName().isEmpty()) fields << nameOf(label) + ": " + label->text();
    fields.sort();
    const TDate today = CurrentLocalDate();
    const QString payDate = QDate(today.Year, today.Month, today.Day).toString(Qt::ISODate);
    EXPECT_EQ(fields,
              (QStringList{"Employees: 1 employee", "Pay date: Pay date " + payDate + " (proposed)",
                           "Problems: 3 problems", "Roster file: " + PathOf("roster.csv")}));
}
}  // namespace
