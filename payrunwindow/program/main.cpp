// quorvel-payrun [FILE]: the pay run's window, with the roster FILE opened
// once it shows, as File › Open opens it. The command line is not handed to
// Qt: FILE is a roster, never one of Qt's options.

#include <QApplication>
#include <QMetaObject>
#include <cstdio>
#include <cstring>

#include "payrunwindow/PayRunApplication.h"
#include "payrunwindow/PayRunWindow.h"

namespace {
int QtArgumentCount = 1;
char QtProgramName[] = "quorvel-payrun";
char* QtArguments[] = {QtProgramName, nullptr};

const char* const Usage = "usage: quorvel-payrun [FILE]\n";
}  // namespace

int main(int argc, char** argv) {
    const char* file = nullptr;
    bool named = false;  // after "--" every argument is a file
    for (int i = 1; i < argc; ++i) {
        if (!named && std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            std::fputs(
                "Opens the CSV roster FILE in the pay run's window; see quorvel-payrun(1).\n",
                stdout);
            return 0;
        }
        if (!named && std::strcmp(argv[i], "--version") == 0) {
            std::fputs("quorvel-payrun " QUORVEL_VERSION "\n", stdout);
            return 0;
        }
        if (!named && std::strcmp(argv[i], "--") == 0) {
            named = true;
        } else if (file || (!named && argv[i][0] == '-' && argv[i][1] != '\0')) {
            std::fputs(Usage, stderr);
            return 2;
        } else {
            file = argv[i];
        }
    }

    QApplication application(QtArgumentCount, QtArguments);
    PreparePayRunApplication();
    PayRunWindow window;
    window.show();
    if (file) {
        const QString path = QString::fromLocal8Bit(file);
        QMetaObject::invokeMethod(
            &window, [&window, path] { window.Open(path); }, Qt::QueuedConnection);
    }
    return QApplication::exec();
}
