#pragma once
// The window's File › Export commands: each writes, off the window's thread,
// what batch writes for the same roster and choices, with its progress and
// a Cancel button (and Esc) for the status bar. A cancelled or failed export
// leaves no file; a failure is told in the window's words. While the roster
// has problems, or its file changed while it was loaded, the exports are
// refused; with warnings, the clerk is asked.
//
// Data flow: the window tells it the roster shown and its choices through
// a ShownRun, and the rows it holds (SetRoster); an export asks for its
// file, then runs an ExportRequest of those rows on a thread of its own
// (RunExport), whose progress comes back to its status part. It answers by
// signals: Warning for a message box, StatusMessage for the status bar's
// line, Exported for what was written and where, Finished once an export
// ends. The files of one employee each that fail ask again, from what the
// clerk typed, saying why. Prenotes written hand the accounts they tested
// to the keeper, if any, with what the clerk is to be told.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "payrun/PrenotedAccounts.h"
#include "payrunwindow/commands/ShownRun.h"
#include "payrunwindow/dialogs/EmployeeFilesDialog.h"
#include "payrunwindow/runplans/ExportRun.h"
#include "rosterstore/PaidRoster.h"

class QLabel;
class QPushButton;
class QThread;
class QWidget;

class Exports : public QObject {
    Q_OBJECT

  public:
    // How an export is run: RunExport; the tests give one that holds it.
    using Runner = std::function<ExportOutcome(const ExportRequest&, const std::atomic<bool>&,
                                               const ExportProgress&)>;

    // Asks its questions over `parent`, of the roster `shown` tells.
    Exports(QWidget* parent, ShownRun shown);
    ~Exports() override;
    Exports(const Exports&) = delete;
    Exports& operator=(const Exports&) = delete;

    // The rows shown, which the exports pay; `stale` when the file changed
    // while they were read, so that they may be of two files.
    void SetRoster(std::shared_ptr<const PaidRoster> roster, bool stale);

    // Asks for the file, then exports to it.
    void Choose(ExportKind kind);
    // Exports the roster shown to `target`, or to the files `names` for
    // the files of one employee each, unless problems remain or an export
    // is under way.
    void Start(ExportKind kind, const QString& target, const EmployeeFileNames& names = {});
    // Stops the export under way; it leaves no file.
    void Cancel();
    bool Running() const { return thread_ != nullptr; }

    // The progress and the Cancel button, for the status bar; shown only
    // while an export runs.
    QWidget* Status() const { return status_; }

    void SetRunner(Runner run) { run_ = std::move(run); }
    // When an export is made, which the bank file's header bears: the
    // local clock; the tests give one that stands still.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    // Once prenotes are written: the accounts they tested, and what the
    // clerk is then told, for a book to keep them before it tells it;
    // none: told at once.
    using PrenotesKeeper =
        std::function<void(const std::vector<PrenotedAccount>& tested, const QString& told)>;
    void SetPrenotesKeeper(PrenotesKeeper keep) { keep_ = std::move(keep); }

  signals:
    // Something the clerk must read: a refusal, or why nothing was written.
    void Warning(const QString& message);
    // A line for the status bar, for `timeoutMs`.
    void StatusMessage(const QString& message, int timeoutMs);
    // An export was written: `message` says what and where, in `folder`.
    void Exported(const QString& message, const QString& folder);
    // The export ended: written, failed, cancelled or refused.
    void Finished();

  private:
    // While the roster has problems, says so and why; with warnings the
    // clerk has not agreed to pay over, asks. Either way the export ends.
    bool RefusedBeforePaying();
    // While the rows shown may be of two files: says so, and ends the export.
    bool RefusedWhenStale();
    // The files of one employee each, asked from `answer`; `failure` says
    // why the last answer wrote nothing.
    void AskEmployeeFiles(EmployeeFilesAnswer answer, const QString& failure);
    void ShowRows(long rows);
    void ShowFilesReady(qint64 ready, qint64 employees);
    void Done();
    // Says what the export ended written, and whom it left out.
    void TellWritten();

    QWidget* parent_;
    ShownRun shown_;
    std::shared_ptr<const PaidRoster> roster_;
    bool stale_ = false;
    Runner run_;
    std::function<QDateTime()> clock_;
    PrenotesKeeper keep_;
    QLabel* progress_;
    QPushButton* cancelButton_;
    QWidget* status_;
    QThread* thread_ = nullptr;
    ExportKind kind_ = ExportKind::Results;
    QString target_;
    EmployeeFileNames names_;
    // What the clerk typed for the files under way, to ask again from.
    std::optional<EmployeeFilesAnswer> retry_;
    std::atomic<bool> cancelled_{false};
    std::atomic<long> rowsPaid_{0};
    ExportOutcome outcome_;
};
