#include "payrunwindow/bookviews/VarianceDock.h"

#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

#include "fileio/SafeFile.h"
#include "payrun/SaveFailure.h"
#include "payrunwindow/bookviews/VarianceModel.h"
#include "payrunwindow/runplans/WindowWords.h"
#include "payrunwindow/views/PlainHeader.h"

namespace {
const QString ThresholdKey = QStringLiteral("Book/VarianceThreshold");
constexpr double DefaultThreshold = 10;

QString AskExportPath(QWidget* parent, const QString& proposed) {
    return QFileDialog::getSaveFileName(parent, VarianceDock::tr("Export the Variance"), proposed,
                                        VarianceDock::tr("CSV files (*.csv)"));
}
}  // namespace

VarianceDock::VarianceDock(QWidget* parent)
    : QDockWidget(tr("Variance"), parent),
      model_(new VarianceModel(this)),
      table_(new QTableView(this)),
      summary_(new QLabel(this)),
      threshold_(new QDoubleSpinBox(this)),
      export_(new QPushButton(tr("Export…"), this)),
      question_(AskExportPath) {
    setObjectName(QStringLiteral("varianceDock"));
    table_->setObjectName(QStringLiteral("variance"));
    table_->setAccessibleName(tr("Variance"));
    table_->setHorizontalHeader(new PlainHeader(Qt::Horizontal, table_));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows as close as the pay run's roster, so that a short dock lists a few.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    threshold_->setObjectName(QStringLiteral("threshold"));
    threshold_->setAccessibleName(tr("Threshold"));
    threshold_->setRange(0, 1000);
    threshold_->setDecimals(1);
    threshold_->setSuffix(QStringLiteral(" %"));
    threshold_->setValue(QSettings().value(ThresholdKey, DefaultThreshold).toDouble());
    export_->setEnabled(false);
    auto* label = new QLabel(tr("List changes over:"), this);
    label->setBuddy(threshold_);
    auto* bar = new QHBoxLayout;
    bar->addWidget(label);
    bar->addWidget(threshold_);
    bar->addStretch();
    bar->addWidget(export_);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(bar);
    layout->addWidget(summary_);
    layout->addWidget(table_);
    setWidget(body);
    connect(threshold_, &QDoubleSpinBox::valueChanged, this, &VarianceDock::TakeThreshold);
    connect(export_, &QPushButton::clicked, this, &VarianceDock::Export);
}

int VarianceDock::HeightShowing(int rows) const {
    const int lines = table_->horizontalHeader()->sizeHint().height() +
                      rows * table_->verticalHeader()->defaultSectionSize() +
                      2 * table_->frameWidth();
    return sizeHint().height() - table_->sizeHint().height() + lines;
}

double VarianceDock::Threshold() const { return threshold_->value(); }

void VarianceDock::TakeThreshold(double percent) {
    QSettings().setValue(ThresholdKey, percent);
    emit ThresholdChanged(percent);
}

void VarianceDock::SetVariance(WeekVariance variance) {
    SaySummary(variance);
    export_->setEnabled(!variance.Error && variance.Previous.has_value());
    model_->SetLines(std::move(variance.Lines));
}

void VarianceDock::SaySummary(const WeekVariance& variance) {
    const QString threshold = QString::number(Threshold());
    const int lines = static_cast<int>(variance.Lines.size());
    if (variance.Error.Kind == BookError::Problems)
        summary_->setText(tr("A row of this week cannot be paid as it stands: see its problems."));
    else if (variance.Error)
        summary_->setText(tr("The variance could not be read from the book."));
    else if (!variance.Previous)
        summary_->setText(
            tr("No closed week comes before this one: there is nothing to set it "
               "against."));
    else if (variance.Lines.empty())
        summary_->setText(
            tr("Nobody is new or missing, and nothing moved by more than %1 %.").arg(threshold));
    else if (lines == 1)
        summary_->setText(tr("1 line against the last closed week."));
    else
        summary_->setText(tr("%1 lines against the last closed week.").arg(lines));
}

void VarianceDock::Export() {
    const QString path = question_(this, proposal_);
    if (path.isEmpty()) return;
    SafeFile file(path.toStdString());
    file.Append(VarianceCsv(model_->Lines()));
    if (const std::error_code error = file.Commit()) {
        const std::string why = CannotSave(path.toStdString(), error, file.Blocker());
        QMessageBox::warning(
            this, QString(),
            tr("The variance was not exported: %1").arg(QString::fromStdString(WindowWords(why))));
        return;
    }
    emit Exported(path);
}
