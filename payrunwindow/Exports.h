#pragma once
// The window's File › Export commands: each writes, off the window's thread,
// what batch writes for the same roster and choices, with its progress and
// a Cancel button in the status bar (and Esc). A cancelled or failed export
// leaves no file; a failure is shown in batch's words. While the roster has
// problems, the exports are refused.

#include <QObject>
#include <QString>
#include <atomic>

#include "payrunwindow/runplans/ExportRun.h"

class PayRunWindow;
class QLabel;
class QPushButton;
class QThread;
class QWidget;

class Exports : public QObject {
    Q_OBJECT

  public:
    explicit Exports(PayRunWindow* window);
    ~Exports() override;
    Exports(const Exports&) = delete;
    Exports& operator=(const Exports&) = delete;

    // Asks for the file, then exports to it.
    void Choose(ExportKind kind);
    // Exports the roster shown to `target`, or to the files `names` for
    // the files of one employee each, unless problems remain or an export
    // is under way.
    void Start(ExportKind kind, const QString& target, const EmployeeFileNames& names = {});
    // Stops the export under way; it leaves no file.
    void Cancel();
    bool Running() const { return thread_ != nullptr; }

  signals:
    // The export ended: written, failed, cancelled or refused.
    void Finished();

  private:
    // While the roster has problems: says so and why, and ends the export.
    bool RefusedForProblems();
    void ShowRows(long rows);
    void ShowFilesReady(qint64 ready, qint64 employees);
    void Done();
    void Say(const QString& message);

    PayRunWindow* window_;
    QLabel* progress_;
    QPushButton* cancelButton_;
    QWidget* status_;
    QThread* thread_ = nullptr;
    QString target_;
    std::atomic<bool> cancelled_{false};
    std::atomic<long> rowsShown_{0};
    ExportOutcome outcome_;
};
