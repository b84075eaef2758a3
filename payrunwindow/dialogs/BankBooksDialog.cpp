#include "payrunwindow/dialogs/BankBooksDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr auto LineEndsIndex = static_cast<std::size_t>(BankField::LineEnds);

// The journal's lines as the dialog names them, by JournalLine.
const char* const LineLabels[JournalLineCount] = {
    QT_TRANSLATE_NOOP("BankBooksDialog", "Wages (gross pay)"),
    QT_TRANSLATE_NOOP("BankBooksDialog", "FICA tax"),
    QT_TRANSLATE_NOOP("BankBooksDialog", "Federal income tax"),
    QT_TRANSLATE_NOOP("BankBooksDialog", "State tax"),
    QT_TRANSLATE_NOOP("BankBooksDialog", "Local tax"),
    QT_TRANSLATE_NOOP("BankBooksDialog", "Non-taxable deductions"),
    QT_TRANSLATE_NOOP("BankBooksDialog", "Taxable deductions"),
    QT_TRANSLATE_NOOP("BankBooksDialog", "Net pay"),
    QT_TRANSLATE_NOOP("BankBooksDialog", "Rounding"),
};

QLabel* ProblemLabel() {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::Link);
    label->hide();
    return label;
}

void ShowProblem(QLabel* label, const QString& problem) {
    label->setText(problem);
    label->setVisible(!problem.isEmpty());
    label->setAccessibleName(problem);
}
}  // namespace

BankBooksDialog::BankBooksDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Bank and Books Settings"));
    auto* tabs = new QTabWidget;
    tabs->addTab(BankPage(), tr("&Bank File"));
    tabs->addTab(BooksPage(), tr("&Journal"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    note_ = new QLabel;
    note_->setWordWrap(true);
    note_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("The company's bank settings for the bank file, and the "
                      "account each line of the journal posts to.")));
    layout->addWidget(note_);
    layout->addWidget(tabs);
    layout->addWidget(buttons_);
    CheckFields();
}

QWidget* BankBooksDialog::BankPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (std::size_t i = 0; i < BankFieldCount; ++i) {
        const QString label = tr(BankFieldLabel(static_cast<BankField>(i)));
        problems_[i] = ProblemLabel();
        if (i == LineEndsIndex) {
            lineEnds_ = new QComboBox;
            lineEnds_->addItem(tr("LF (as most banks take it)"), QStringLiteral("lf"));
            lineEnds_->addItem(tr("CRLF"), QStringLiteral("crlf"));
            lineEnds_->setAccessibleName(label);
            form->addRow(label + u':', lineEnds_);
            continue;
        }
        bank_[i] = new QLineEdit;
        bank_[i]->setAccessibleName(label);
        connect(bank_[i], &QLineEdit::textChanged, this, &BankBooksDialog::CheckFields);
        form->addRow(label + u':', bank_[i]);
        form->addRow(QString(), problems_[i]);
    }
    bank_[static_cast<std::size_t>(BankField::EntryDescription)]->setPlaceholderText(
        QStringLiteral("PAYROLL"));
    return page;
}

QWidget* BankBooksDialog::BooksPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (std::size_t i = 0; i < JournalLineCount; ++i) {
        const QString label = tr(LineLabels[i]);
        accounts_[i] = new QLineEdit;
        accounts_[i]->setAccessibleName(label);
        accountProblems_[i] = ProblemLabel();
        connect(accounts_[i], &QLineEdit::textChanged, this, &BankBooksDialog::CheckFields);
        form->addRow(label + u':', accounts_[i]);
        form->addRow(QString(), accountProblems_[i]);
    }
    format_ = new QComboBox;
    format_->addItem(tr("CSV"), QStringLiteral("csv"));
    format_->addItem(tr("GnuCash"), QStringLiteral("gnucash"));
    format_->setAccessibleName(tr("Journal format"));
    form->addRow(tr("Journal &format:"), format_);
    return page;
}

void BankBooksDialog::SetSettings(const BankAndBooks& settings) {
    for (std::size_t i = 0; i < BankFieldCount; ++i)
        if (bank_[i]) bank_[i]->setText(QString::fromStdString(settings.Bank[i]));
    lineEnds_->setCurrentIndex(settings.Bank[LineEndsIndex] == "crlf" ? 1 : 0);
    for (std::size_t i = 0; i < JournalLineCount; ++i)
        accounts_[i]->setText(QString::fromStdString(settings.Accounts[i]));
    format_->setCurrentIndex(settings.Format == JournalFormat::GnuCash ? 1 : 0);
    CheckFields();
}

BankAndBooks BankBooksDialog::Settings() const {
    BankAndBooks settings;
    for (std::size_t i = 0; i < BankFieldCount; ++i)
        if (bank_[i]) settings.Bank[i] = bank_[i]->text().trimmed().toStdString();
    settings.Bank[LineEndsIndex] = lineEnds_->currentData().toString().toStdString();
    for (std::size_t i = 0; i < JournalLineCount; ++i)
        settings.Accounts[i] = accounts_[i]->text().trimmed().toStdString();
    settings.Format = format_->currentIndex() == 1 ? JournalFormat::GnuCash : JournalFormat::Csv;
    return settings;
}

QString BankBooksDialog::ProblemOf(BankField field) const {
    return problems_[static_cast<std::size_t>(field)]->text();
}

void BankBooksDialog::ShowOnly(const QString& why) {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setReadOnly(true);
    lineEnds_->setEnabled(false);
    format_->setEnabled(false);
    buttons_->setStandardButtons(QDialogButtonBox::Close);
    note_->setText(why);
    note_->setAccessibleName(why);
    note_->show();
}

// A page left empty is no problem: the company may pay by bank file and
// keep no journal, or the other way round.
void BankBooksDialog::CheckFields() {
    const BankAndBooks shown = Settings();
    const bool bankGiven = std::any_of(shown.Bank.begin(), shown.Bank.begin() + LineEndsIndex,
                                       [](const std::string& text) { return !text.empty(); });
    const bool accountsGiven = shown.HasAccounts();
    bool clear = true;
    for (std::size_t i = 0; i < BankFieldCount; ++i) {
        if (!bank_[i]) continue;
        const std::optional<std::string> problem =
            bankGiven ? BankFieldProblem(static_cast<BankField>(i), shown.Bank[i]) : std::nullopt;
        ShowProblem(problems_[i], problem ? QString::fromStdString(*problem) : QString());
        clear = clear && !problem;
    }
    for (std::size_t i = 0; i < JournalLineCount; ++i) {
        const bool empty = accountsGiven && shown.Accounts[i].empty();
        ShowProblem(accountProblems_[i],
                    empty ? tr("%1 needs an account").arg(tr(LineLabels[i])) : QString());
        clear = clear && !empty;
    }
    // Shown only, the dialog has no OK.
    if (QPushButton* ok = buttons_ ? buttons_->button(QDialogButtonBox::Ok) : nullptr)
        ok->setEnabled(clear);
}
