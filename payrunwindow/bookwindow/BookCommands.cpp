// The book window's commands that write outside the book: File › Save a
// Copy… (SaveBookCopy, on the writer's thread) and Week › Open in
// Calculator…, the current employee's week as a pay file the calculator
// opens.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <QTableView>

#include "book/BookCopy.h"
#include "payrunwindow/bookviews/CopyName.h"
#include "payrunwindow/bookwindow/BookWindow.h"
#include "payrunwindow/bookwindow/BookWords.h"
#include "payrunwindow/bookwindow/BookWriter.h"
#include "payrunwindow/bookwindow/WeekTableModel.h"
#include "payrunwindow/commands/CalculatorHandOff.h"

void BookWindow::AskSaveCopy() {
    const QString target = AskCopyPath(this, path_);
    if (!target.isEmpty()) SaveCopy(target);
}

void BookWindow::SaveCopy(const QString& target) {
    writer_->Change(
        [path = target.toStdString()](Book& book) { return SaveBookCopy(book, path); },
        [this, target](const BookError& error) {
            const QString name = QDir::toNativeSeparators(target);
            if (error) {
                Tell(BookFailure(tr("No copy of the book was saved as “%1”").arg(name), error));
                return;
            }
            statusBar()->showMessage(tr("A copy of the book is saved as “%1”.").arg(name));
        });
}

void BookWindow::AskOpenInCalculator() {
    const int row = table_->currentIndex().row();
    const TValueTable* values = row >= 0 ? model_->Values(row) : nullptr;
    if (!values) return;
    const QString key =
        QString::fromStdString(model_->Week()->Rows[static_cast<std::size_t>(row)].Key);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save a Copy for the Calculator (the Book Stays as It Is)"),
        QFileInfo(path_).dir().filePath(key + QStringLiteral(".PT7")),
        tr("Pay files (*.PT7 *.pt7);;All files (*)"));
    if (path.isEmpty()) return;
    const QString failure =
        ::OpenInCalculator(path, *values, CalculatorProgram(), DetachedStarter());
    if (!failure.isEmpty()) Tell(failure);
}
