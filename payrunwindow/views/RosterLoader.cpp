#include "payrunwindow/views/RosterLoader.h"

#include <QMetaObject>

#include "fileio/FileDescriptor.h"
#include "fileio/OpenForReading.h"
#include "payrun/MessageText.h"
#include "payrun/RosterReader.h"
#include "payrunwindow/runplans/WindowWords.h"
#include "rosterstore/RosterRegister.h"

namespace {

// The roster with its register as `choices` group it. An amount too large
// for the totals fails the load, as it fails batch: `message` says so.
LoadedRoster WithTotals(std::shared_ptr<const PaidRoster> roster, const RunChoices& choices,
                        const std::string& path, std::string& message) {
    std::optional<std::string> group;
    if (!choices.GroupColumn.empty()) group = choices.GroupColumn;
    RosterTotals totals = RosterRegister(*roster, group);
    if (totals.Error)
        message = Escaped(path) + ":" + std::to_string(totals.FailedLine) + ": " +
                  TooLargeForRegister(totals.Totals.FailedSlot());
    return {std::move(roster), std::make_shared<Register>(std::move(totals.Totals)),
            QString::fromStdString(totals.GroupName), RosterStamp{}, false};
}

// The cells of the roster's first line, read again after a failed load so
// that the settings can offer its columns, in the settings' delimiter and
// text.
QStringList HeaderNames(const std::string& path, const RunSettings& settings) {
    FileDescriptor fd;
    if (OpenForReading(path.c_str(), fd)) return {};
    RosterReader reader(fd.Get(), {}, settings);
    QStringList names;
    if (reader.Next() == RecordSource::Record)
        for (const std::string_view cell : reader.Cells())
            names << QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    return names;
}

}  // namespace

RosterLoader::RosterLoader(QObject* parent) : QObject(parent), load_(LoadRoster) {
    setObjectName(QStringLiteral("rosterLoader"));
    qRegisterMetaType<LoadedRoster>();
}

RosterLoader::~RosterLoader() { Cancel(); }

void RosterLoader::Start(const QString& path, const RunChoices& choices) {
    Cancel();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = ++generation_;
    thread_ = std::thread([this, generation, cancel = cancel_, path = path.toStdString(), choices,
                           load = load_] {
        const auto progress = [&](const LoadProgress& at) {
            const qint64 total = at.Bytes >= 0 ? at.Bytes : 0;
            Deliver(generation, [this, done = at.BytesRead, total] { emit Progress(done, total); });
        };
        std::optional<std::string> key;
        if (!choices.Key.empty()) key = choices.Key;
        RosterLoad read = load(path, choices.Run, progress, *cancel, key);
        if (read.Kind == RosterLoad::Cancelled || cancel->load()) return;
        if (read.Kind == RosterLoad::Failed) {
            const QStringList header = HeaderNames(path, choices.Run);
            std::vector<std::string> cells;
            for (const QString& name : header) cells.push_back(name.toStdString());
            Deliver(generation,
                    [this, header,
                     message = QString::fromStdString(WindowWords(read.FaultKind, read.Message)),
                     fix = FixOf(read.FaultKind, read.FaultCell, cells, choices.Run.ColumnMaps)] {
                        emit Failed(message, header, fix);
                    });
            return;
        }
        std::string message;
        LoadedRoster loaded = WithTotals(std::move(read.Roster), choices, path, message);
        loaded.Stamp = read.Stamp;
        loaded.Stale = read.ChangedWhileLoading;
        if (!message.empty())
            Deliver(generation, [this, text = QString::fromStdString(message)] {
                emit Failed(text, {}, std::nullopt);
            });
        else
            Deliver(generation, [this, loaded] { emit Loaded(loaded); });
    });
}

void RosterLoader::Cancel() {
    ++generation_;
    if (cancel_) cancel_->store(true);
    // The load stops within a few thousand rows; the thread only ever posts
    // to this object, so it must be done before another load or the end.
    if (thread_.joinable()) thread_.join();
    cancel_.reset();
}

void RosterLoader::Deliver(unsigned generation, const std::function<void()>& tell) {
    // Queued to this object's thread, where generation_ is read, so that an
    // outcome posted just before a Cancel is still dropped.
    QMetaObject::invokeMethod(
        this,
        [this, generation, tell] {
            if (generation == generation_) tell();
        },
        Qt::QueuedConnection);
}
