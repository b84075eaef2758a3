// The pay run's window opening a roster of many columns and few rows, on
// Qt's offscreen platform unless another is chosen: the time from Open to
// the roster shown, then from a scroll to its last column to that column
// sized, each with the worst gap of a 10 ms heartbeat on the window's
// thread. A roster of 100,003 columns by 5 rows (1.7 MB) is to open in well
// under a second.
//
//   wide-roster-open [COLUMNS [ROWS]]     default 100003 columns, 5 rows

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/BenchWindow.h"
#include "bench/Heartbeat.h"
#include "payrunwindow/PayRunWindow.h"
#include "tests/fixtures/ScratchDirectory.h"

namespace {

// The inputs first, then carried columns of short notes.
std::size_t WriteWideRoster(const std::string& path, long columns, long rows) {
    std::string text = "Name,StraightHours,HourlyRate";
    for (long column = 3; column < columns; ++column) text += ",N" + std::to_string(column);
    text += '\n';
    for (long row = 0; row < rows; ++row) {
        text += "Employee " + std::to_string(row) + ",40,20";
        for (long column = 3; column < columns; ++column) text += row % 2 ? ",ab" : ",c";
        text += '\n';
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return text.size();
}

}  // namespace

int main(int argc, char** argv) {
    const long columns = argc > 1 ? std::atol(argv[1]) : 100003;
    const long rows = argc > 2 ? std::atol(argv[2]) : 5;
    const ScratchDirectory directory;
    const std::string path = directory / "roster.csv";
    const std::size_t bytes = WriteWideRoster(path, columns, rows);
    PrepareBenchWindow(directory);

    QApplication application(argc, argv);
    PayRunWindow window;
    window.show();
    Heartbeat heartbeat;
    QElapsedTimer clock;

    std::printf("%ld columns by %ld rows, %zu bytes\n", columns, rows, bytes);
    clock.start();
    heartbeat.Reset();
    OpenShown(window, path);
    application.processEvents();
    ReportBeats("open to the roster shown", clock.elapsed(), heartbeat.WorstMs());

    auto* table = window.findChild<QTableView*>(QStringLiteral("rosterTable"));
    clock.start();
    heartbeat.Reset();
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    application.processEvents();
    ReportBeats("scroll to the last column", clock.elapsed(), heartbeat.WorstMs());
    return 0;
}
