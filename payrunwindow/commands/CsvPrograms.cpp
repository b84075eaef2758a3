#include "payrunwindow/commands/CsvPrograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <QUrl>
#include <algorithm>

namespace {

const QString CsvType = QStringLiteral("text/csv");

using IniGroups = QHash<QString, QHash<QString, QString>>;

// A desktop entry or a mime list: [Group] lines and Key=Value lines, '#'
// comments; the first value of a key in a group counts.
IniGroups ReadIni(const QString& path) {
    IniGroups groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return groups;
    QTextStream in(&file);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) continue;
        QHash<QString, QString>& keys = groups[group];
        const QString key = line.left(equals).trimmed();
        if (!keys.contains(key)) keys.insert(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList IdList(const QString& value) {
    QStringList ids = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& id : ids) id = id.trimmed();
    ids.removeAll(QString());
    return ids;
}

QString Environment(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList Folders(const char* name, const QString& fallback) {
    return Environment(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QStringList DataFolders() {
    QStringList folders{Environment("XDG_DATA_HOME", QDir::homePath() + "/.local/share")};
    folders += Folders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (QString& folder : folders) folder += QStringLiteral("/applications");
    return folders;
}

// The mimeapps.list files, most important first.
QStringList MimeListFiles() {
    QStringList folders{Environment("XDG_CONFIG_HOME", QDir::homePath() + "/.config")};
    folders += Folders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders += DataFolders();
    QStringList desktops;
    for (const QString& desktop :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << desktop.toLower();
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            files << folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    }
    return files;
}

// The desktop entry of `id` in the first data folder that has it; an id's
// dashes may stand for subfolders.
QString DesktopFile(const QString& id) {
    for (const QString& folder : DataFolders()) {
        QString relative = id;
        for (;;) {
            QString path = folder + QLatin1Char('/') + relative;
            if (QFileInfo(path).isFile()) return path;
            const qsizetype dash = relative.indexOf(QLatin1Char('-'));
            if (dash < 0) break;
            relative[dash] = QLatin1Char('/');
        }
    }
    return {};
}

std::optional<CsvProgram> InstalledProgram(const QString& id) {
    const QString path = DesktopFile(id);
    if (path.isEmpty()) return std::nullopt;
    const QHash<QString, QString> entry = ReadIni(path).value(QStringLiteral("Desktop Entry"));
    const QString exec = entry.value(QStringLiteral("Exec"));
    if (exec.isEmpty() || entry.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return std::nullopt;
    return CsvProgram{id, entry.value(QStringLiteral("Name"), id), exec};
}

// The ids each data folder lists for CSV files, in folder order: its
// mimeinfo.cache, or its desktop entries that name the type.
QStringList CachedHandlers() {
    QStringList ids;
    for (const QString& folder : DataFolders()) {
        const QString cache = folder + QStringLiteral("/mimeinfo.cache");
        if (QFileInfo(cache).isFile()) {
            ids += IdList(ReadIni(cache).value(QStringLiteral("MIME Cache")).value(CsvType));
            continue;
        }
        const QStringList entries = QDir(folder).entryList({QStringLiteral("*.desktop")});
        for (const QString& name : entries) {
            const QString types = ReadIni(folder + QLatin1Char('/') + name)
                                      .value(QStringLiteral("Desktop Entry"))
                                      .value(QStringLiteral("MimeType"));
            if (IdList(types).contains(CsvType)) ids << name;
        }
    }
    return ids;
}

}  // namespace

SpreadsheetChoice FindSpreadsheetChoice(const QString& ownId) {
    QStringList defaults;
    QStringList handlers;
    QStringList removed;
    for (const QString& list : MimeListFiles()) {
        const IniGroups groups = ReadIni(list);
        defaults += IdList(groups.value(QStringLiteral("Default Applications")).value(CsvType));
        // A list removes what the lists below it add, never what it adds itself.
        for (const QString& id :
             IdList(groups.value(QStringLiteral("Added Associations")).value(CsvType)))
            if (!removed.contains(id)) handlers << id;
        removed += IdList(groups.value(QStringLiteral("Removed Associations")).value(CsvType));
    }
    for (const QString& id : CachedHandlers())
        if (!removed.contains(id)) handlers << id;
    handlers.removeDuplicates();

    SpreadsheetChoice choice;
    for (const QString& id : defaults) {
        if (std::optional<CsvProgram> program = InstalledProgram(id)) {
            if (id != ownId) choice.Default = std::move(program);
            break;
        }
    }
    if (choice.Default) return choice;
    for (const QString& id : handlers)
        if (id != ownId)
            if (std::optional<CsvProgram> program = InstalledProgram(id))
                choice.Offered.push_back(std::move(*program));
    return choice;
}

namespace {

// The Exec line's words, its quoting undone; nullopt for an unclosed quote.
std::optional<QStringList> ExecWords(const QString& exec) {
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                word += exec[++i];
            } else {
                word += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else {
            inWord = true;
            if (c == QLatin1Char('"'))
                quoted = true;
            else
                word += c;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words << word;
    return words;
}

}  // namespace

QStringList ExpandedExec(const CsvProgram& program, const QString& file) {
    const std::optional<QStringList> words = ExecWords(program.Exec);
    if (!words || words->isEmpty()) return {};
    QStringList command;
    bool fileGiven = false;
    for (const QString& word : *words) {
        if (word == QLatin1String("%f") || word == QLatin1String("%F") ||
            word == QLatin1String("%u") || word == QLatin1String("%U")) {
            command << (word.endsWith(QLatin1Char('u'), Qt::CaseInsensitive)
                            ? QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)
                            : file);
            fileGiven = true;
            continue;
        }
        if (word == QLatin1String("%i") || word == QLatin1String("%k")) continue;
        QString expanded;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word[i] != QLatin1Char('%') || i + 1 == word.size()) {
                expanded += word[i];
                continue;
            }
            const QChar code = word[++i];
            if (code == QLatin1Char('%')) expanded += QLatin1Char('%');
            if (code == QLatin1Char('c')) expanded += program.Name;
        }
        if (!expanded.isEmpty() || word.isEmpty()) command << expanded;
    }
    if (command.isEmpty()) return {};
    if (!fileGiven) command << file;
    return command;
}
