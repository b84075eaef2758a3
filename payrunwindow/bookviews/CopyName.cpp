#include "payrunwindow/bookviews/CopyName.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QObject>

QString ProposedCopyPath(const QString& bookPath) {
    const QFileInfo book(bookPath);
    return book.dir().filePath(QObject::tr("%1 copy.qbook").arg(book.completeBaseName()));
}

QString AskCopyPath(QWidget* parent, const QString& bookPath) {
    QFileDialog dialog(parent, QObject::tr("Save a Copy of the Book"), QString(),
                       QObject::tr("Book files (*.qbook)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("qbook"));
    dialog.selectFile(ProposedCopyPath(bookPath));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}
