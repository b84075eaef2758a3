#include "BookWindowFixture.h"

#include <sqlite3.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <sstream>

#include "payrunwindow/PayRunApplication.h"
#include "payrunwindow/bookwindow/WeekTableModel.h"
#include "tests/fixtures/Files.h"
#include "tests/qt/QtApplication.h"

void BookWindowFixture::SetUp() {
    QtTestApplication<QApplication>();
    PreparePayRunApplication();
    ASSERT_FALSE(scratch_.Path().empty());
    ASSERT_TRUE(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void BookWindowFixture::TearDown() {
    // The messages and summaries are shown without waiting; none outlives its test.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->close();
}

std::unique_ptr<BookWindow> BookWindowFixture::NewWindow() {
    auto window = std::make_unique<BookWindow>();
    QObject::connect(window.get(), &BookWindow::Told,
                     [this](const QString& message) { told_ << message; });
    return window;
}

void BookWindowFixture::MakeExampleBook(BookWindow& window, const std::string& path,
                                        int employees) {
    window.Create(QString::fromStdString(path), QStringLiteral("Example Works"));
    Settle(window);
    std::istringstream example(ReadBytes(QUORVEL_EXAMPLES "/week51.csv"));
    std::string roster;
    std::string line;
    for (int lines = 0; lines <= employees && std::getline(example, line); ++lines)
        roster += line + '\n';
    const std::string rosterPath = scratch_ / "week51.csv";
    WriteBytes(rosterPath, roster);
    window.ImportEmployees(QString::fromStdString(rosterPath), QStringLiteral("Id"));
    Settle(window);
}

void BookWindowFixture::Settle(BookWindow& window) {
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Busy(); }, 20000));
}

bool BookWindowFixture::Type(BookWindow& window, int row, int input, const QString& text) {
    WeekTableModel* model = window.Table();
    return model->setData(model->index(row, model->InputColumn(input)), text);
}

int BookWindowFixture::Cli(const QStringList& arguments, QString* said) {
    QProcess cli;
    cli.start(QStringLiteral(QUORVEL_CLI), arguments);
    if (!cli.waitForFinished(60000)) return -1;
    if (said) *said = QString::fromLocal8Bit(cli.readAllStandardError());
    return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
}

QByteArray BookWindowFixture::ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string BookWindowFixture::Kept(const std::string& path, std::int64_t week,
                                    const std::string& key, const std::string& column) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "SELECT quote(r." + column +
                            ") FROM week_rows r JOIN employees e ON e.id = r.employee"
                            " WHERE r.week = ?1 AND e.key = ?2";
    std::string value;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(statement, 1, week);
        sqlite3_bind_text(statement, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
        value = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}
