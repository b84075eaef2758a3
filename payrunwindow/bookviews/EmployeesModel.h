#pragma once
// The book's employees as the Employees view shows them: the key, the
// carried columns, the 9 standing inputs and Active, one row each. An
// account number shows masked as the bank file masks it (****6789) but
// edits whole. Editing asks for
// the change by a signal and changes nothing: the model shows what the
// window gives it once the book has committed it.
//
// Data flow: SetEmployees (the committed copy) ─▶ data(); setData ─▶ ChangeAsked ─▶ window

#include <QAbstractTableModel>
#include <QMetaType>
#include <QString>
#include <string>
#include <vector>

#include "book/EmployeeEdits.h"
#include "book/EmployeeList.h"

// The signals' arguments, here and in the view, for queued connections too.
Q_DECLARE_METATYPE(EmployeeChange)
Q_DECLARE_METATYPE(StandingEmployee)

class EmployeesModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit EmployeesModel(QObject* parent = nullptr);

    // Shows `employees` of a book keyed by `keyColumn`, carrying `carried`.
    void SetEmployees(std::vector<StandingEmployee> employees, const std::string& keyColumn,
                      const std::vector<std::string>& carried);
    // Whether the cells may be edited: the book is open for writing.
    void SetEditable(bool editable);

    const std::vector<StandingEmployee>& Employees() const { return employees_; }
    const std::string& KeyColumn() const { return keyColumn_; }
    const std::vector<std::string>& CarriedColumns() const { return carried_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Asks for the change typed, when it is one; the shown value stays.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  signals:
    // The change typed, its ApplyToOpenWeek not yet asked.
    void ChangeAsked(const EmployeeChange& change);

  private:
    int CarriedCount() const { return static_cast<int>(carried_.size()); }
    int ActiveColumn() const { return 1 + CarriedCount() + StandingInputCount; }
    QString Text(const StandingEmployee& employee, int column) const;
    bool ChangeOf(const QModelIndex& index, const QVariant& value, int role,
                  EmployeeChange& change) const;

    std::vector<StandingEmployee> employees_;
    std::string keyColumn_;
    std::vector<std::string> carried_;
    bool editable_ = false;
};
