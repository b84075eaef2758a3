#pragma once
// Reads the finished files back and tests what the program relies on: palette
// formats and sizes, and that every field lies wholly in the white of its box
// with the sunken edge just outside it and nothing drawn against the box.

#include <QString>
#include <QStringList>

// The problems found under the resources folder; empty when all is well.
QStringList CheckResources(const QString& resourcesDir);
