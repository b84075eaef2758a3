#include "payrunwindow/dialogs/RunSettingsDialog.h"

#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "engine/ValueTable.h"
#include "payrun/CommentTemplate.h"
#include "payrun/InputLookalike.h"
#include "payrun/RosterColumns.h"
#include "payrunwindow/dialogs/PayDateEdit.h"
#include "payrunwindow/dialogs/ReadingFields.h"
#include "payrunwindow/dialogs/ScrollingFields.h"

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A problem's line, in a red that stands out from the dialog's own colour,
// light or dark, and hidden until there is a problem to say.
void SetUpProblemLine(QLabel* line, const QString& name) {
    line->setWordWrap(true);
    line->setAccessibleName(name);
    QPalette colours = line->palette();
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    colours.setColor(QPalette::WindowText, dark ? QColor(255, 140, 140) : QColor(176, 0, 32));
    line->setPalette(colours);
    line->hide();
}

// The entry of `choice` feeding the input that `column`'s name suggests.
int LikelyChoice(const QComboBox& choice, const QString& column) {
    const int likely = LookalikeInput(column.toStdString());
    return likely < 0 ? 0
                      : std::max(0, choice.findData(QString::fromLatin1(ValueIndexName(likely))));
}

// A combo of what a lookalike column may be: carried as it is (no data), or
// the feed of one of the roster's inputs (the input's name as data).
QComboBox* LookalikeChoice(const QString& column, QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setAccessibleName(QObject::tr("How to read the column %1").arg(column));
    choice->addItem(QObject::tr("Carry it through as it is"));
    for (int slot = 0; slot < ValueCount; ++slot) {
        if (!IsRosterInput(slot)) continue;
        const QString input = QString::fromLatin1(ValueIndexName(slot));
        choice->addItem(QObject::tr("Feed %1").arg(input), input);
    }
    choice->setCurrentIndex(LikelyChoice(*choice, column));
    return choice;
}

QGroupBox* LookalikeBox(const QStringList& columns, std::vector<QComboBox*>& choices,
                        QWidget* parent) {
    auto* box = new QGroupBox(QObject::tr("Columns that look like inputs"), parent);
    auto* grid = new QGridLayout(box);
    auto* why = new QLabel(QObject::tr("These names look like inputs of the pay calculation. "
                                       "Fed to an input, a column's cells are paid; carried, "
                                       "they only pass through to the results."),
                           box);
    why->setWordWrap(true);
    grid->addWidget(why, 0, 0, 1, 2);
    int row = 1;
    for (const QString& column : columns) {
        QComboBox* choice = LookalikeChoice(column, box);
        auto* name = new QLabel(column, box);
        name->setBuddy(choice);
        grid->addWidget(name, row, 0);
        grid->addWidget(choice, row, 1);
        choices.push_back(choice);
        ++row;
    }
    return box;
}

}  // namespace

RunSettingsDialog::RunSettingsDialog(const QStringList& carriedColumns,
                                     const QStringList& lookalikeColumns, QWidget* parent)
    : QDialog(parent),
      introduction_(new QLabel(this)),
      scroll_(new QScrollArea(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      payDate_(new PayDateEdit(this)),
      dateProposed_(new QLabel(tr("Proposed: OK confirms it."), this)),
      dateProblem_(new QLabel(this)),
      comment_(new QLineEdit(this)),
      commentProblem_(new QLabel(this)),
      groupColumn_(new QComboBox(this)),
      reading_(std::make_unique<ReadingFields>(carriedColumns, this)),
      lookalikes_(lookalikeColumns) {
    setWindowTitle(tr("Run Settings"));
    introduction_->setText(
        tr("How this roster is read and paid. The settings are kept for this file, and a new "
           "file with the same columns starts with them, its pay date a week later."));
    introduction_->setObjectName(QStringLiteral("introduction"));
    introduction_->setWordWrap(true);

    payDate_->SetDate(QDate::currentDate());
    dateProposed_->setAccessibleName(tr("Pay date proposed"));
    dateProposed_->hide();
    connect(payDate_, &QLineEdit::textEdited, dateProposed_, &QWidget::hide);
    SetUpProblemLine(dateProblem_, tr("Pay date problem"));
    // Said as it is typed, so that a date that cannot be read is never
    // taken for another.
    connect(payDate_, &QLineEdit::textChanged, this, [this] {
        const QString problem = payDate_->Problem();
        dateProblem_->setText(problem);
        if (dateProblem_->isHidden() == problem.isEmpty()) return;
        dateProblem_->setVisible(!problem.isEmpty());
        // Once the layout has the line, or no longer has it: it takes its
        // room from no other field, and leaves no gap.
        QTimer::singleShot(0, this, &RunSettingsDialog::FitIntoScreen);
    });

    groupColumn_->setAccessibleName(tr("Group totals by"));
    groupColumn_->addItem(tr("No groups: one total for the run"));
    for (const QString& column : carriedColumns) groupColumn_->addItem(column, column);

    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    QWidget* fields = Fields();
    ScrollPastChoices(fields);
    scroll_->setWidget(fields);

    connect(buttons_, &QDialogButtonBox::accepted, this, &RunSettingsDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &RunSettingsDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introduction_);
    layout->addWidget(scroll_, 1);
    layout->addWidget(buttons_);
}

RunSettingsDialog::~RunSettingsDialog() = default;

QWidget* RunSettingsDialog::Fields() {
    QLabel* commentHelp = SetUpComment();
    auto* fields = new QWidget;
    auto* form = new QFormLayout;
    form->addRow(tr("&Pay date:"), payDate_);
    form->addRow(static_cast<QWidget*>(nullptr), dateProposed_);
    form->addRow(static_cast<QWidget*>(nullptr), dateProblem_);
    form->addRow(tr("&Comment:"), comment_);
    // The help and the problem in one box under an empty label, so that the
    // hidden problem takes no room and the help's lines start right under
    // the comment. A row with no label at all spans the form, which sizes
    // it by the help's narrowest lines rather than by its width, and would
    // leave a gap under it.
    auto* commentLines = new QWidget;
    auto* lines = new QVBoxLayout(commentLines);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(commentHelp);
    lines->addWidget(commentProblem_);
    form->addRow(new QLabel, commentLines);
    form->addRow(tr("&Group totals by:"), groupColumn_);
    reading_->AddTo(*form);

    auto* layout = new QVBoxLayout(fields);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    if (!lookalikes_.isEmpty())
        layout->addWidget(LookalikeBox(lookalikes_, lookalikeChoices_, fields));
    layout->addStretch(1);
    return fields;
}

void RunSettingsDialog::FitInto(const QRect& available) {
    QWidget* fields = scroll_->widget();
    const QMargins margins = layout()->contentsMargins();
    const int sides = margins.left() + margins.right();
    // Room for a scroll bar, so that the fields never need a horizontal one.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    const int width =
        std::min(std::max(fields->sizeHint().width() + bar, buttons_->sizeHint().width()) + sides,
                 available.width());
    const int inner = width - sides;
    const int spacing = layout()->spacing();
    const int wanted = margins.top() + introduction_->heightForWidth(inner) + spacing +
                       fields->heightForWidth(inner - bar) + spacing +
                       buttons_->sizeHint().height() + margins.bottom();
    // The window's frame is the window system's: a title bar's height is
    // left for it.
    const int frame = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    resize(width, std::min(wanted, available.height() - frame));
}

void RunSettingsDialog::FitIntoScreen() { FitInto(screen()->availableGeometry()); }

// Sized before the dialog is placed, so that it is placed whole on the
// screen.
void RunSettingsDialog::setVisible(bool visible) {
    if (visible && !isVisible()) FitIntoScreen();
    QDialog::setVisible(visible);
}

QLabel* RunSettingsDialog::SetUpComment() {
    comment_->setAccessibleName(tr("Comment"));
    // Room for a comment of a usual length, and for its explanation in a
    // few lines rather than a column of them.
    comment_->setMinimumWidth(comment_->fontMetrics().averageCharWidth() * 56);
    comment_->setPlaceholderText(tr("{Name}, employee {Id}"));
    auto* commentHelp =
        new QLabel(tr("The comment on the stub of every row without a Comment cell of its own. "
                      "Each {Column} is replaced by that row's cell of the column: "
                      "\"{Name}, week ending 18 Dec\" puts each employee's name on their stub. "
                      "Write {{ and }} for braces."),
                   this);
    commentHelp->setObjectName(QStringLiteral("commentHelp"));
    commentHelp->setWordWrap(true);
    commentHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    comment_->setAccessibleDescription(commentHelp->text());
    SetUpProblemLine(commentProblem_, tr("Comment problem"));
    return commentHelp;
}

void RunSettingsDialog::SetChoices(const RunChoices& choices) {
    kept_ = choices.Run;
    money_ = choices.Money;
    const TDate& date = choices.PayDate;
    payDate_->SetDate(QDate(date.Year, date.Month, date.Day));
    dateProposed_->setVisible(choices.PayDateProposed);
    comment_->setText(Utf8(choices.Run.Comment));
    groupColumn_->setCurrentIndex(std::max(0, groupColumn_->findData(Utf8(choices.GroupColumn))));
    reading_->Show(choices);
    // An input fed by a column the clerk chose is not proposed for another,
    // nor one an earlier column's name already proposes: OK would then be
    // refused for two columns feeding one input.
    std::vector<QString> fed;
    for (const ColumnMap& map : choices.Run.ColumnMaps) fed.push_back(Utf8(map.Input));
    for (std::size_t i = 0; i < lookalikeChoices_.size(); ++i) {
        const std::string column = lookalikes_[qsizetype(i)].toStdString();
        QComboBox* choice = lookalikeChoices_[i];
        const auto& carried = choices.Run.CarriedColumns;
        const auto mapped =
            std::find_if(choices.Run.ColumnMaps.begin(), choices.Run.ColumnMaps.end(),
                         [&](const ColumnMap& map) { return map.Column == column; });
        if (std::find(carried.begin(), carried.end(), column) != carried.end()) {
            choice->setCurrentIndex(0);
        } else if (mapped != choices.Run.ColumnMaps.end() &&
                   choice->findData(Utf8(mapped->Input)) >= 0) {
            choice->setCurrentIndex(choice->findData(Utf8(mapped->Input)));
        } else {
            const int likely = LikelyChoice(*choice, lookalikes_[qsizetype(i)]);
            const QString input = choice->itemData(likely).toString();
            const bool taken = std::find(fed.begin(), fed.end(), input) != fed.end();
            choice->setCurrentIndex(taken ? 0 : likely);
            if (!taken && !input.isEmpty()) fed.push_back(input);
        }
    }
}

RunChoices RunSettingsDialog::Choices() const {
    RunChoices choices;
    choices.Run.Delimiter = kept_.Delimiter;
    choices.Run.Totals = kept_.Totals;
    choices.Run.Numbers = kept_.Numbers;
    choices.Run.Text = kept_.Text;
    choices.Money = money_;
    const QDate date = payDate_->Date().value_or(QDate::currentDate());
    choices.PayDate = TDate{date.day(), date.month(), date.year()};
    choices.Run.Comment = comment_->text().toStdString();
    choices.GroupColumn = groupColumn_->currentData().toString().toStdString();
    reading_->Give(choices);
    for (std::size_t i = 0; i < lookalikeChoices_.size(); ++i) {
        const std::string column = lookalikes_[qsizetype(i)].toStdString();
        const QString input = lookalikeChoices_[i]->currentData().toString();
        if (input.isEmpty())
            choices.Run.CarriedColumns.push_back(column);
        else
            choices.Run.ColumnMaps.push_back({column, input.toStdString()});
    }
    return choices;
}

void RunSettingsDialog::accept() {
    if (!payDate_->Date()) {
        dateProblem_->setText(payDate_->Problem());
        dateProblem_->show();
        payDate_->setFocus();
        return;
    }
    CommentTemplate comment;
    const Problem problem = comment.Read(comment_->text().toStdString());
    if (problem) {
        commentProblem_->setText(tr("This comment cannot be used: %1.").arg(Utf8(*problem)));
        commentProblem_->show();
        comment_->setFocus();
        return;
    }
    commentProblem_->hide();
    QDialog::accept();
}
