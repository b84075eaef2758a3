#pragma once
// The one Qt application of a test program, made on first use on whatever
// platform QT_QPA_PLATFORM names (the test registration sets offscreen).
// Tests that only paint make a QGuiApplication, tests through widgets a
// QApplication; a program makes one kind only. It is never destroyed, so
// nothing a test leaves behind outlives it.

template <class Application>
Application& QtTestApplication() {
    static int argc = 1;
    static char name[] = "quorvel-tests";
    static char* argv[] = {name, nullptr};
    static Application* application = new Application(argc, argv);
    return *application;
}
