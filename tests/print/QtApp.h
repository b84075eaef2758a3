#pragma once
// The one QGuiApplication the painting tests need, made on first use.

#include <QGuiApplication>

inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "report_paint_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
