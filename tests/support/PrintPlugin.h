#pragma once
// The printing system's plug-in: whether Qt has one to load, and whether it
// is loaded into this process (its file mapped, as /proc/self/maps lists).

#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <fstream>
#include <string>

inline const char* PrintPluginFile() { return "libcupsprintersupport.so"; }

inline bool PrintPluginInstalled() {
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/printsupport/") +
                             QString::fromLatin1(PrintPluginFile()));
}

inline bool PrintPluginLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(PrintPluginFile()) != std::string::npos) return true;
    }
    return false;
}
