#pragma once
// The XDG folders pointed at folders of the test's own for as long as the
// object lives, with the pay run's desktop entry and three spreadsheets that
// open CSV files installed in the system's data folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <utility>
#include <vector>

const QString PayRunDesktopId = QStringLiteral("com.example.Quorvel95.PayRun.desktop");

class FakeDesktop {
  public:
    // The folders are made in `root`.
    explicit FakeDesktop(const QString& root) : root_(root) {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                 "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP"})
            saved_.emplace_back(name, qgetenv(name));
        qputenv("XDG_CONFIG_HOME", Path(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", Path(QStringLiteral("etc")).toUtf8());
        qputenv("XDG_DATA_HOME", Path(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", Path(QStringLiteral("system")).toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
        const QString apps = QStringLiteral("system/applications/");
        Write(apps + PayRunDesktopId, Entry("Quorvel 95 Pay Run", "quorvel-payrun %f"));
        Write(apps + "org.example.Sheets.desktop", Entry("Sheets", "sheets --view %U"));
        Write(apps + "org.example.Grid.desktop", Entry("Grid", "grid %F"));
        Write(apps + "org.example.Pad.desktop", Entry("Pad", "pad %f"));
    }
    ~FakeDesktop() {
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    QString Path(const QString& name) const { return root_ + QLatin1Char('/') + name; }
    // Writes `content` to `name` under the root, making its folders.
    void Write(const QString& name, const QByteArray& content) const {
        const QString path = Path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(content);
    }

  private:
    static QByteArray Entry(const char* name, const char* exec) {
        return QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=" + exec +
               "\nMimeType=text/csv;text/plain;\n";
    }

    QString root_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
};
