#include "payrunwindow/dialogs/EmployeeFilesDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "payrunwindow/runplans/FileNameProposal.h"

namespace {

std::optional<std::string> PathTemplate(const QString& folder, const QString& name) {
    const QString text = name.trimmed();
    if (text.isEmpty()) return std::nullopt;
    return QDir(folder).filePath(text).toStdString();
}

struct Boxes {
    QLineEdit* Folder;
    QLineEdit* Stubs;
    QLineEdit* PayFiles;
};

QHBoxLayout* FolderRow(QDialog& dialog, QLineEdit* folder) {
    auto* browse = new QPushButton(QDialog::tr("&Browse…"));
    auto* row = new QHBoxLayout;
    row->addWidget(folder);
    row->addWidget(browse);
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, folder] {
        const QString chosen = QFileDialog::getExistingDirectory(
            &dialog, QDialog::tr("Export into the folder"), folder->text());
        if (!chosen.isEmpty()) folder->setText(QDir::toNativeSeparators(chosen));
    });
    return row;
}

// Why the last answer wrote nothing, where the clerk puts it right.
QLabel* FailureLine(const QString& failure) {
    auto* line = new QLabel(failure);
    line->setObjectName(QStringLiteral("failure"));
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line->setAccessibleName(QDialog::tr("Why nothing was written"));
    return line;
}

Boxes Build(QDialog& dialog, const EmployeeFilesAnswer& answer, const QString& failure) {
    const Boxes boxes{new QLineEdit(QDir::toNativeSeparators(answer.Folder)),
                      new QLineEdit(answer.Stubs), new QLineEdit(answer.PayFiles)};
    boxes.Folder->setObjectName(QStringLiteral("folder"));
    boxes.Stubs->setObjectName(QStringLiteral("stubNames"));
    boxes.PayFiles->setObjectName(QStringLiteral("payFileNames"));
    // Room for a folder's whole path.
    boxes.Folder->setMinimumWidth(boxes.Folder->fontMetrics().averageCharWidth() * 48);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A row holding a layout gets no buddy of its own: the label is the
    // folder box's, for its Alt key and for a screen reader.
    auto* folderLabel = new QLabel(QDialog::tr("&Folder:"));
    folderLabel->setBuddy(boxes.Folder);
    auto* hint =
        new QLabel(QDialog::tr("A name takes the roster's columns as {Column}, as {Id} or {Name}. "
                               "An empty name writes no file of its kind."));
    hint->setWordWrap(true);
    auto* form = new QFormLayout(&dialog);
    if (!failure.isEmpty()) form->addRow(FailureLine(failure));
    form->addRow(folderLabel, FolderRow(dialog, boxes.Folder));
    form->addRow(QDialog::tr("Pay &stubs (PDF):"), boxes.Stubs);
    form->addRow(QDialog::tr("&Pay files:"), boxes.PayFiles);
    form->addRow(hint);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return boxes;
}

}  // namespace

EmployeeFilesAnswer ProposedEmployeeFiles(const QString& folder, const QStringList& carried) {
    std::vector<std::string> names;
    for (const QString& name : carried) names.push_back(name.toStdString());
    const std::optional<std::string> placeholder = ProposedNamePlaceholder(names);
    if (!placeholder) return {folder, {}, {}};
    const QString stem = QString::fromStdString(*placeholder);
    return {folder, stem + QStringLiteral(".pdf"), stem + QStringLiteral(".PT7")};
}

std::optional<EmployeeFileNames> AskEmployeeFileNames(QWidget* parent, EmployeeFilesAnswer& answer,
                                                      const QString& failure) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("employeeFilesDialog"));
    dialog.setWindowTitle(QDialog::tr("Export One File per Employee"));
    const Boxes boxes = Build(dialog, answer, failure);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    answer = {QDir::fromNativeSeparators(boxes.Folder->text()), boxes.Stubs->text(),
              boxes.PayFiles->text()};
    EmployeeFileNames names{PathTemplate(answer.Folder, answer.Stubs),
                            PathTemplate(answer.Folder, answer.PayFiles)};
    if (!names.Reports && !names.PayFiles) return std::nullopt;
    return names;
}
