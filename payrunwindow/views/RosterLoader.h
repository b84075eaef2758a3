#pragma once
// Reads a roster into its store off the window's thread and tells the
// window how it goes, on the window's thread. One load at a time: a new
// Start or Cancel stops the load under way, whose outcome is then never
// told. The register's totals are added up on the loading thread too, so
// that a roster of a million rows is shown with its totals at once.

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "payrun/Register.h"
#include "payrunwindow/runplans/RunChoices.h"
#include "payrunwindow/runplans/RunFixes.h"
#include "rosterstore/PaidRoster.h"
#include "rosterstore/RosterLoad.h"

// A roster loaded, with its register by the group column chosen, if that
// column groups it, and its file's stamp as it was read.
struct LoadedRoster {
    std::shared_ptr<const PaidRoster> Roster;
    std::shared_ptr<const Register> Totals;
    QString GroupName;  // the register's first header cell: the column, or "Run"
    RosterStamp Stamp;
    bool Stale = false;  // the file changed while it was read
};
Q_DECLARE_METATYPE(LoadedRoster)

class RosterLoader : public QObject {
    Q_OBJECT

  public:
    // How a roster is read: LoadRoster; the tests give one that changes
    // the file while it is read.
    using Load = std::function<RosterLoad(
        const std::string& path, const RunSettings& settings, const LoadProgressCallback& progress,
        const std::atomic<bool>& cancel, const std::optional<std::string>& key)>;

    explicit RosterLoader(QObject* parent = nullptr);
    ~RosterLoader() override;

    void SetLoad(Load load) { load_ = std::move(load); }

    // Starts reading the roster at `path` as `choices` say, stopping any
    // load under way.
    void Start(const QString& path, const RunChoices& choices);
    void Cancel();

  signals:
    void Progress(qint64 done, qint64 total);
    void Loaded(const LoadedRoster& loaded);
    // `message` is what quorvel-cli batch says, after its name, in the
    // window's words; `header` the roster's first line's cells, if it has
    // one; `fix` the one setting that mends the fault, if one does.
    void Failed(const QString& message, const QStringList& header,
                const std::optional<RunFix>& fix);

  private:
    void Deliver(unsigned generation, const std::function<void()>& tell);

    Load load_;
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned generation_ = 0;  // of the load whose outcome is awaited
};
