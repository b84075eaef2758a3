#pragma once
// What Import Employees… did: the keys added, changed, left unchanged and
// made inactive, each with its count; or, when the import failed, that
// nobody was imported and why: the roster's findings in the window's words,
// or the window's own words for any other failure.
//
// Data flow: EmployeeImport (a copy) ─▶ the groups of keys or the findings ─▶ shown

#include <QDialog>
#include <QString>

#include "book/EmployeeImport.h"

class QLabel;
class QTreeWidget;

class ImportSummaryDialog : public QDialog {
    Q_OBJECT

  public:
    // `rosterName` names the roster imported; `failure` says why an import
    // that failed for another reason than its findings did.
    ImportSummaryDialog(const EmployeeImport& imported, const QString& rosterName,
                        const QString& failure = QString(), QWidget* parent = nullptr);

    QLabel* Heading() const { return heading_; }
    QTreeWidget* Lists() const { return lists_; }

  private:
    void AddKeys(const QString& title, const std::vector<std::string>& keys);
    void AddFindings(const std::vector<Finding>& findings);

    QLabel* heading_;
    QTreeWidget* lists_;
};
