#pragma once
// File › Save a Copy…'s question: where the copy of the book goes, starting
// from "NAME copy.qbook" beside it. The copy itself is SaveBookCopy's, on
// the window's writer thread.

#include <QString>

class QWidget;

// "/srv/pay/Example Works copy.qbook" for "/srv/pay/Example Works.qbook".
QString ProposedCopyPath(const QString& bookPath);

// The path chosen, ending in .qbook; empty when the clerk cancels.
QString AskCopyPath(QWidget* parent, const QString& bookPath);
