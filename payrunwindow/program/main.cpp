// quorvel-payrun [FILE]: the pay run's window, with the roster FILE opened
// once it shows, as File › Open opens it.

#include <QApplication>
#include <QMetaObject>

#include "payrunwindow/PayRunApplication.h"
#include "payrunwindow/PayRunWindow.h"
#include "windowargs/WindowArguments.h"

namespace {
int QtArgumentCount = 1;
char QtProgramName[] = "quorvel-payrun";
char* QtArguments[] = {QtProgramName, nullptr};

constexpr WindowProgram PayRunProgram{
    "quorvel-payrun", QUORVEL_VERSION, "usage: quorvel-payrun [FILE] | --help | --version\n",
    "Opens the CSV roster FILE in the pay run's window; see quorvel-payrun(1).\n"};
}  // namespace

int main(int argc, char** argv) {
    const WindowArguments arguments = ReadWindowArguments(PayRunProgram, argc, argv);
    if (const int status = AnswerWithoutWindow(PayRunProgram, arguments); status >= 0)
        return status;

    QApplication application(QtArgumentCount, QtArguments);
    PreparePayRunApplication();
    PayRunWindow window;
    window.show();
    if (arguments.File) {
        const QString path = QString::fromLocal8Bit(arguments.File);
        QMetaObject::invokeMethod(
            &window, [&window, path] { window.Open(path); }, Qt::QueuedConnection);
    }
    return QApplication::exec();
}
