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

namespace {

std::optional<std::string> PathTemplate(const QString& folder, const QLineEdit& name) {
    const QString text = name.text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return QDir(folder).filePath(text).toStdString();
}

}  // namespace

std::optional<EmployeeFileNames> AskEmployeeFileNames(QWidget* parent, const QString& folder) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("employeeFilesDialog"));
    dialog.setWindowTitle(QDialog::tr("Export One File per Employee"));
    auto* folderEdit = new QLineEdit(QDir::toNativeSeparators(folder));
    auto* browse = new QPushButton(QDialog::tr("&Browse…"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderEdit);
    folderRow->addWidget(browse);
    auto* stubs = new QLineEdit(QStringLiteral("{Id}.pdf"));
    auto* payFiles = new QLineEdit(QStringLiteral("{Id}.PT7"));
    folderEdit->setObjectName(QStringLiteral("folder"));
    stubs->setObjectName(QStringLiteral("stubNames"));
    payFiles->setObjectName(QStringLiteral("payFileNames"));
    // Room for a folder's whole path.
    folderEdit->setMinimumWidth(folderEdit->fontMetrics().averageCharWidth() * 48);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A row holding a layout gets no buddy of its own: the label is the
    // folder box's, for its Alt key and for a screen reader.
    auto* folderLabel = new QLabel(QDialog::tr("&Folder:"));
    folderLabel->setBuddy(folderEdit);
    auto* hint =
        new QLabel(QDialog::tr("A name takes the roster's columns as {Column}, as {Id} or {Name}. "
                               "An empty name writes no file of its kind."));
    hint->setWordWrap(true);
    auto* form = new QFormLayout(&dialog);
    form->addRow(folderLabel, folderRow);
    form->addRow(QDialog::tr("Pay &stubs (PDF):"), stubs);
    form->addRow(QDialog::tr("&Pay files:"), payFiles);
    form->addRow(hint);
    form->addRow(buttons);
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, folderEdit] {
        const QString chosen = QFileDialog::getExistingDirectory(
            &dialog, QDialog::tr("Export into the folder"), folderEdit->text());
        if (!chosen.isEmpty()) folderEdit->setText(QDir::toNativeSeparators(chosen));
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString chosenFolder = QDir::fromNativeSeparators(folderEdit->text());
    EmployeeFileNames names{PathTemplate(chosenFolder, *stubs),
                            PathTemplate(chosenFolder, *payFiles)};
    if (!names.Reports && !names.PayFiles) return std::nullopt;
    return names;
}
