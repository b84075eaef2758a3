#pragma once
// Run › Bank and Books Settings: the company's bank settings (the bank
// file's config, each field checked as the config reader checks it, its
// problem beside it), the account each of the journal's nine lines posts
// to, and the journal's format. OK is refused while a field has a problem.
// Where they cannot be kept, they are only shown.
//
//   BankAndBooks ─▶ SetSettings ─▶ fields ─▶ Settings ─▶ BankAndBooks

#include <QDialog>
#include <array>

#include "payrunwindow/runplans/BankAndBooks.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class BankBooksDialog : public QDialog {
    Q_OBJECT

  public:
    explicit BankBooksDialog(QWidget* parent = nullptr);

    void SetSettings(const BankAndBooks& settings);
    BankAndBooks Settings() const;

    // The field's problem as shown beside it; empty when none.
    QString ProblemOf(BankField field) const;

    // Shows the settings without letting them change, `why` said above
    // them; only Close is offered.
    void ShowOnly(const QString& why);

  private:
    QWidget* BankPage();
    QWidget* BooksPage();
    // Shows each field's problem beside it, and allows OK without any.
    void CheckFields();

    std::array<QLineEdit*, BankFieldCount> bank_{};
    std::array<QLabel*, BankFieldCount> problems_{};
    QComboBox* lineEnds_ = nullptr;
    std::array<QLineEdit*, JournalLineCount> accounts_{};
    std::array<QLabel*, JournalLineCount> accountProblems_{};
    QComboBox* format_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QLabel* note_ = nullptr;
};
