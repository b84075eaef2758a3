#include "payrunwindow/bookviews/ImportSummaryDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "payrunwindow/runplans/WindowWords.h"

namespace {
// A group this long or shorter opens with its keys in sight.
constexpr std::size_t OpenGroup = 20;

QString HeadingText(const EmployeeImport& imported, const QString& rosterName) {
    if (imported.Error)
        return ImportSummaryDialog::tr("Nobody was imported from %1: the book is as it was.")
            .arg(rosterName);
    return ImportSummaryDialog::tr("Added %1, changed %2, unchanged %3, made inactive %4.")
        .arg(imported.Added.size())
        .arg(imported.Changed.size())
        .arg(imported.Unchanged.size())
        .arg(imported.Deactivated.size());
}
}  // namespace

ImportSummaryDialog::ImportSummaryDialog(const EmployeeImport& imported, const QString& rosterName,
                                         const QString& failure, QWidget* parent)
    : QDialog(parent),
      heading_(new QLabel(HeadingText(imported, rosterName), this)),
      lists_(new QTreeWidget(this)) {
    setWindowTitle(tr("Import Employees"));
    heading_->setWordWrap(true);
    lists_->setObjectName(QStringLiteral("importLists"));
    lists_->setAccessibleName(tr("Imported employees"));
    lists_->setHeaderHidden(true);
    lists_->setRootIsDecorated(true);
    if (!imported.Error) {
        AddKeys(tr("Added"), imported.Added);
        AddKeys(tr("Changed"), imported.Changed);
        AddKeys(tr("Unchanged"), imported.Unchanged);
        AddKeys(tr("Made inactive"), imported.Deactivated);
    } else if (imported.Error.Kind == BookError::Problems) {
        AddFindings(imported.Findings);
    } else {
        new QTreeWidgetItem(lists_, QStringList(failure));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(lists_);
    layout->addWidget(buttons);
    resize(QSize(480, 400));
}

void ImportSummaryDialog::AddKeys(const QString& title, const std::vector<std::string>& keys) {
    auto* group =
        new QTreeWidgetItem(lists_, QStringList(tr("%1: %2").arg(title).arg(keys.size())));
    for (const std::string& key : keys)
        new QTreeWidgetItem(group, QStringList(QString::fromStdString(key)));
    group->setExpanded(!keys.empty() && keys.size() <= OpenGroup);
}

void ImportSummaryDialog::AddFindings(const std::vector<Finding>& findings) {
    for (const Finding& finding : findings) {
        const QString what = QString::fromStdString(WindowWords(finding.Kind, finding.What));
        new QTreeWidgetItem(
            lists_,
            QStringList(finding.Line > 0 ? tr("Line %1: %2").arg(finding.Line).arg(what) : what));
    }
}
