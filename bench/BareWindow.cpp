// The yardstick of the program's start: a bare Qt program that shows a main
// window with a menu and a 640 x 442 client area, as the program's window
// has. Built a second time with BARE_WITH_PRINTER, it makes a QPrinter first,
// which is what reaching the printing system at start costs. Built with
// BARE_WITH_TABLE, it is the pay run's yardstick instead: its window, as
// large as the pay run's first one, holds an empty QTableView.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#ifdef BARE_WITH_PRINTER
#include <QPrinter>
#endif
#ifdef BARE_WITH_TABLE
#include <QTableView>
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
#ifdef BARE_WITH_PRINTER
    const QPrinter printer(QPrinter::HighResolution);
#endif
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &application, &QApplication::quit);
#ifdef BARE_WITH_TABLE
    window.setCentralWidget(new QTableView);
    window.resize(960, 600);
#else
    auto* client = new QWidget;
    client->setFixedSize(640, 442);
    window.setCentralWidget(client);
#endif
    window.show();
    return QApplication::exec();
}
