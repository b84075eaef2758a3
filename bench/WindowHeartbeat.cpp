// The pay run's window with a generated roster of a million rows, on Qt's
// offscreen platform unless another is chosen: the time from Open to the
// roster shown with its totals, the sort by net pay, the filter, Export
// Results, and Export Pay Stubs cancelled after a few seconds, each with
// the worst gap of a 10 ms heartbeat on the window's thread, which says how
// long the window could not answer.
//
//   payrun-heartbeat [ROWS]     ROWS: default 1000000

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/BenchWindow.h"
#include "bench/GeneratedRoster.h"
#include "bench/Heartbeat.h"
#include "payrunwindow/PayRunWindow.h"
#include "payrunwindow/commands/Exports.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

// The stubs of a long roster take minutes; this long shows how the window
// answers meanwhile, and the Cancel how soon it stops them.
constexpr int StubsExportMs = 3000;

int NetPayColumn(const QAbstractItemModel& model) {
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == QLatin1String("NetPay"))
            return column;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    const ScratchDirectory directory;
    const std::string path = directory / "roster.csv";
    const std::size_t bytes = WriteGeneratedRoster(path, rows);
    PrepareBenchWindow(directory);

    QApplication application(argc, argv);
    PayRunWindow window;
    window.show();
    QEventLoop loop;
    Heartbeat heartbeat;
    QElapsedTimer clock;

    std::printf("%ld rows, %zu bytes\n", rows, bytes);
    clock.start();
    heartbeat.Reset();
    OpenShown(window, path);
    ReportBeats("open to the totals shown", clock.elapsed(), heartbeat.WorstMs());

    auto* table = window.findChild<QTableView*>(QStringLiteral("rosterTable"));
    const int netPay = NetPayColumn(*table->model());
    clock.start();
    heartbeat.Reset();
    // As a click on the header sorts: the window's own sort, off its thread.
    QObject::connect(table->model(), &QAbstractItemModel::layoutChanged, &loop, &QEventLoop::quit);
    table->horizontalHeader()->setSortIndicator(netPay, Qt::DescendingOrder);
    loop.exec();
    ReportBeats("sort by net pay", clock.elapsed(), heartbeat.WorstMs());

    clock.start();
    heartbeat.Reset();
    window.findChild<QLineEdit*>(QStringLiteral("filterBox"))->setText(QStringLiteral("Sales"));
    while (table->model()->rowCount() == static_cast<int>(rows))
        application.processEvents(QEventLoop::WaitForMoreEvents);
    ReportBeats("filter (after the typing pause)", clock.elapsed(), heartbeat.WorstMs());

    Exports& exports = *window.findChild<Exports*>(QStringLiteral("exports"));
    QEventLoop exported;
    QObject::connect(&exports, &Exports::Finished, &exported, &QEventLoop::quit);
    clock.start();
    heartbeat.Reset();
    exports.Start(ExportKind::Results, QString::fromStdString(directory / "results.csv"));
    exported.exec();
    ReportBeats("export the results", clock.elapsed(), heartbeat.WorstMs());

    heartbeat.Reset();
    exports.Start(ExportKind::PayStubs, QString::fromStdString(directory / "stubs.pdf"));
    QTimer::singleShot(StubsExportMs, [&] {
        clock.start();
        exports.Cancel();
    });
    exported.exec();
    ReportBeats("export the stubs, from Cancel to end", clock.elapsed(), heartbeat.WorstMs());
    return 0;
}
