// quorvel-payrun [FILE]: the pay run's window, with the roster FILE opened
// once it shows, as File › Open opens it; a payroll book FILE opens in the
// book's window alone.

#include <QApplication>
#include <QMetaObject>

#include "payrunwindow/PayRunApplication.h"
#include "payrunwindow/PayRunWindow.h"
#include "payrunwindow/bookwindow/BookFile.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "windowargs/WindowArguments.h"

namespace {
int QtArgumentCount = 1;
char QtProgramName[] = "quorvel-payrun";
char* QtArguments[] = {QtProgramName, nullptr};

constexpr WindowProgram PayRunProgram{
    "quorvel-payrun", QUORVEL_VERSION, "usage: quorvel-payrun [FILE] | --help | --version\n",
    "Opens the CSV roster FILE in the pay run's window, or the payroll book FILE in the book's\n"
    "window; see quorvel-payrun(1).\n"};
}  // namespace

int main(int argc, char** argv) {
    const WindowArguments arguments = ReadWindowArguments(PayRunProgram, argc, argv);
    if (const int status = AnswerWithoutWindow(PayRunProgram, arguments); status >= 0)
        return status;

    QApplication application(QtArgumentCount, QtArguments);
    PreparePayRunApplication();
    if (arguments.File && IsBookFile(QString::fromLocal8Bit(arguments.File))) {
        BookWindow::OpenInWindow(QString::fromLocal8Bit(arguments.File));
        return QApplication::exec();
    }
    PayRunWindow window;
    window.show();
    if (arguments.File) {
        const QString path = QString::fromLocal8Bit(arguments.File);
        QMetaObject::invokeMethod(
            &window, [&window, path] { window.Open(path); }, Qt::QueuedConnection);
    }
    return QApplication::exec();
}
