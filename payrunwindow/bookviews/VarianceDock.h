#pragma once
// Week › Variance: the shown week set against the last closed week before
// it, in a dock: every employee new to it or missing from it and every
// gross pay, net pay and hours that moved by more than the threshold,
// largest first; the threshold (a setting, 10 % at first) asks the window
// for the variance again; Export… writes the lines as CSV through the
// safe writer.
//
// Data flow: window ─▶ SetVariance(WeekVariance copy) ─▶ VarianceModel
//            threshold ─▶ QSettings, ThresholdChanged ─▶ window ─▶ SetVariance
//            Export… ─▶ ExportPathQuestion ─▶ SafeFile(VarianceCsv) ─▶ Exported

#include <QDockWidget>
#include <QString>
#include <functional>

#include "book/WeekVariance.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableView;
class VarianceModel;

// Asks where to export, starting from `proposed`: the path, or empty for none.
using ExportPathQuestion = std::function<QString(QWidget* parent, const QString& proposed)>;

class VarianceDock : public QDockWidget {
    Q_OBJECT

  public:
    explicit VarianceDock(QWidget* parent = nullptr);

    // The threshold in percent, as the setting keeps it.
    double Threshold() const;
    // The dock's height that lists `rows` lines below the table's header.
    int HeightShowing(int rows) const;
    void SetVariance(WeekVariance variance);
    // The file Export… proposes.
    void SetExportProposal(const QString& path) { proposal_ = path; }
    void SetExportPathQuestion(ExportPathQuestion question) { question_ = std::move(question); }

    VarianceModel* Model() const { return model_; }
    QLabel* Summary() const { return summary_; }
    QDoubleSpinBox* ThresholdBox() const { return threshold_; }
    QPushButton* ExportButton() const { return export_; }

  signals:
    void ThresholdChanged(double percent);
    void Exported(const QString& path);

  private:
    void Export();
    void TakeThreshold(double percent);
    void SaySummary(const WeekVariance& variance);

    VarianceModel* model_;
    QTableView* table_;
    QLabel* summary_;
    QDoubleSpinBox* threshold_;
    QPushButton* export_;
    QString proposal_;
    ExportPathQuestion question_;
};
