#include "payrunwindow/commands/Exports.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <cstddef>
#include <utility>

#include "payrunwindow/commands/ProblemsLeft.h"
#include "payrunwindow/commands/StaleRoster.h"
#include "payrunwindow/commands/WrittenText.h"
#include "payrunwindow/dialogs/EmployeeFilesDialog.h"
#include "pdfpages/PdfPages.h"
#include "rosterstore/HeldPaidRoster.h"

namespace {

// Progress is posted to the window every so many rows, not for each.
constexpr long RowsPerStep = 4096;
// How long the status bar shows how an export ended.
constexpr int EndShownMs = 5000;

QString KindName(ExportKind kind) {
    switch (kind) {
        case ExportKind::Results:
            return Exports::tr("results");
        case ExportKind::Register:
            return Exports::tr("register");
        case ExportKind::PayStubs:
            return Exports::tr("pay stubs");
        case ExportKind::BankFile:
            return Exports::tr("bank file");
        case ExportKind::Prenotes:
            return Exports::tr("prenotes");
        case ExportKind::Journal:
            return Exports::tr("journal");
        case ExportKind::EmployeeFiles:
            break;
    }
    return Exports::tr("files of each employee");
}

// What the file holds, after the roster's name and pay date.
QString SuggestedEnding(ExportKind kind) {
    switch (kind) {
        case ExportKind::Results:
            return QStringLiteral("results.csv");
        case ExportKind::Register:
            return QStringLiteral("register.csv");
        case ExportKind::BankFile:
            return QStringLiteral("bank.ach");
        case ExportKind::Prenotes:
            return QStringLiteral("prenotes.ach");
        case ExportKind::Journal:
            return QStringLiteral("journal.csv");
        case ExportKind::PayStubs:
        case ExportKind::EmployeeFiles:
            break;
    }
    return QStringLiteral("stubs.pdf");
}

// week51-2026-12-18-results.csv: which roster, which week, which export.
QString SuggestedName(ExportKind kind, const QString& rosterPath, const TDate& payDate) {
    return QStringLiteral("%1-%2-%3")
        .arg(QFileInfo(rosterPath).completeBaseName(),
             QDate(payDate.Year, payDate.Month, payDate.Day).toString(Qt::ISODate),
             SuggestedEnding(kind));
}

// Each kind's folder is the one its last export went to, while it is there.
QString FolderKey(ExportKind kind) {
    return QStringLiteral("Exports/Folder%1").arg(static_cast<int>(kind));
}

QString LastFolder(ExportKind kind, const QString& rosterPath) {
    const QString kept = QSettings().value(FolderKey(kind)).toString();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QFileInfo(rosterPath).absolutePath();
}

// The folder a template's names are all in: before the first component
// that a cell fills (`/srv/pay` of `/srv/pay/{Dept}/{Id}.pdf`).
QString FixedFolder(const std::string& path) {
    const QString text = QString::fromStdString(path);
    return QFileInfo(text.left(text.indexOf(u'{'))).absolutePath();
}

// Where the files of one employee each go, to say where they went: the
// folder both kinds are in.
QString FolderOf(const EmployeeFileNames& names) {
    if (!names.Reports || !names.PayFiles)
        return FixedFolder(names.Reports ? *names.Reports : names.PayFiles.value_or(""));
    QString common = FixedFolder(*names.Reports);
    const QString other = FixedFolder(*names.PayFiles) + u'/';
    while (!other.startsWith(common + u'/') && !QDir(common).isRoot())
        common = QFileInfo(common).absolutePath();
    return common;
}

// The employees the bank file pays nothing, for the clerk to pay otherwise.
QString LeftOutText(const std::vector<std::string>& leftOut) {
    QString text =
        leftOut.size() == 1
            ? Exports::tr("The bank file leaves out 1 employee; pay them another way:")
            : Exports::tr("The bank file leaves out %L1 employees; pay them another way:")
                  .arg(static_cast<qint64>(leftOut.size()));
    for (const std::string& line : leftOut) text += u'\n' + QString::fromStdString(line);
    return text;
}

// How many accounts the prenotes test, the wait before live credits, and
// whom they leave out.
QString PrenotesText(std::size_t tested, const std::vector<std::string>& leftOut) {
    QString text =
        tested == 1
            ? Exports::tr("The prenotes test 1 account.")
            : Exports::tr("The prenotes test %L1 accounts.").arg(static_cast<qint64>(tested));
    text += u' ' +
            Exports::tr("Live credits wait until the third banking day after the prenotes settle.");
    if (leftOut.empty()) return text;
    text += QStringLiteral("\n\n") + (leftOut.size() == 1
                                          ? Exports::tr("They leave out 1 employee:")
                                          : Exports::tr("They leave out %L1 employees:")
                                                .arg(static_cast<qint64>(leftOut.size())));
    for (const std::string& line : leftOut) text += u'\n' + QString::fromStdString(line);
    return text;
}

}  // namespace

Exports::Exports(QWidget* parent, ShownRun shown)
    : QObject(parent),
      parent_(parent),
      shown_(std::move(shown)),
      run_(RunExport),
      clock_(&QDateTime::currentDateTime),
      progress_(new QLabel),
      cancelButton_(new QPushButton(tr("Cancel"))),
      status_(new QWidget(parent)) {
    setObjectName(QStringLiteral("exports"));
    status_->setObjectName(QStringLiteral("exportStatus"));
    progress_->setObjectName(QStringLiteral("exportProgress"));
    cancelButton_->setObjectName(QStringLiteral("exportCancel"));
    auto* layout = new QHBoxLayout(status_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(progress_);
    layout->addWidget(cancelButton_);
    // A hidden button's key is inactive, so Esc stops a load or an export,
    // whichever shows its button.
    cancelButton_->setShortcut(QKeySequence(Qt::Key_Escape));
    status_->hide();
    connect(cancelButton_, &QPushButton::clicked, this, &Exports::Cancel);
}

Exports::~Exports() {
    if (!thread_) return;
    cancelled_ = true;
    thread_->wait();
}

void Exports::SetRoster(std::shared_ptr<const PaidRoster> roster, bool stale) {
    roster_ = std::move(roster);
    stale_ = stale;
}

void Exports::Choose(ExportKind kind) {
    // Refused before the clerk picks a file, not after.
    if (RefusedWhenStale() || RefusedBeforePaying()) return;
    if (shown_.SettingsReady && !shown_.SettingsReady(kind)) return;
    const QString roster = shown_.ShownPath();
    const QString folder = LastFolder(kind, roster);
    if (kind == ExportKind::EmployeeFiles) {
        AskEmployeeFiles(ProposedEmployeeFiles(folder, shown_.CarriedColumns()), QString());
        return;
    }
    const QString name = SuggestedName(kind, roster, shown_.KeptChoices().PayDate);
    const QString target = QFileDialog::getSaveFileName(
        parent_, tr("Export the %1").arg(KindName(kind)), QDir(folder).filePath(name));
    if (!target.isEmpty()) Start(kind, target);
}

void Exports::Start(ExportKind kind, const QString& target, const EmployeeFileNames& names) {
    if (Running() || RefusedWhenStale() || RefusedBeforePaying()) return;
    ExportRequest request{kind, shown_.ShownPath().toStdString(), target.toStdString(),
                          shown_.KeptChoices(), names};
    if (roster_) request.Held = std::make_shared<HeldPaidRoster>(roster_);
    const QDateTime now = clock_();
    request.Created = {{now.date().year(), now.date().month(), now.date().day()},
                       now.time().hour(),
                       now.time().minute()};
    kind_ = kind;
    target_ = target;
    names_ = names;
    retry_.reset();
    QSettings().setValue(FolderKey(kind), kind == ExportKind::EmployeeFiles
                                              ? FolderOf(names)
                                              : QFileInfo(target).absolutePath());
    cancelled_ = false;
    rowsPaid_ = 0;
    progress_->setText(tr("Exporting the %1…").arg(KindName(kind)));
    status_->show();
    thread_ = QThread::create([this, request = std::move(request)]() mutable {
        // The window's application serves the drawing; the pages, and with
        // them a file not committed, end with the export.
        PdfPages pages;
        request.Pages = &pages;
        const auto rowPaid = [this](long rows) {
            rowsPaid_ = rows;
            if (rows % RowsPerStep != 0) return;
            QMetaObject::invokeMethod(this, [this, rows] { ShowRows(rows); });
        };
        const auto filesReady = [this](std::size_t ready, std::size_t employees) {
            QMetaObject::invokeMethod(this, [this, ready, employees] {
                ShowFilesReady(static_cast<qint64>(ready), static_cast<qint64>(employees));
            });
        };
        outcome_ = run_(request, cancelled_, {rowPaid, filesReady});
    });
    connect(thread_, &QThread::finished, this, &Exports::Done);
    thread_->start();
}

bool Exports::RefusedBeforePaying() {
    const qint64 problems = shown_.ProblemCount();
    if (problems == 0 && (!shown_.PayAgreed || shown_.PayAgreed())) return false;
    if (problems > 0)
        emit Warning(
            ProblemsLeftText(tr("The roster cannot be exported while it has problems"), problems));
    emit Finished();
    return true;
}

void Exports::AskEmployeeFiles(EmployeeFilesAnswer answer, const QString& failure) {
    const std::optional<EmployeeFileNames> names = AskEmployeeFileNames(parent_, answer, failure);
    if (!names) return;
    Start(ExportKind::EmployeeFiles, QString(), *names);
    if (Running()) retry_ = std::move(answer);
}

bool Exports::RefusedWhenStale() {
    if (!stale_) return false;
    emit Warning(StaleRosterText());
    emit Finished();
    return true;
}

void Exports::Cancel() {
    if (Running()) cancelled_ = true;
}

void Exports::ShowRows(long rows) {
    if (Running()) progress_->setText(tr("Exporting: %L1 rows paid…").arg(rows));
}

void Exports::ShowFilesReady(qint64 ready, qint64 employees) {
    if (Running())
        progress_->setText(
            tr("Exporting: the files of %L1 of %L2 employees written…").arg(ready).arg(employees));
}

void Exports::Done() {
    thread_->deleteLater();
    thread_ = nullptr;
    status_->hide();
    const std::optional<EmployeeFilesAnswer> retry = std::exchange(retry_, std::nullopt);
    if (outcome_.Cancelled) {
        emit StatusMessage(tr("The export was cancelled; no file was written."), EndShownMs);
    } else if (outcome_.Failure && retry) {
        // Asked again once this export has ended, so that the answer can
        // start the next.
        const QString failure = QString::fromStdString(*outcome_.Failure);
        QMetaObject::invokeMethod(
            this, [this, answer = *retry, failure] { AskEmployeeFiles(answer, failure); },
            Qt::QueuedConnection);
    } else if (outcome_.Failure) {
        emit Warning(QString::fromStdString(*outcome_.Failure));
    } else {
        TellWritten();
    }
    emit Finished();
}

void Exports::TellWritten() {
    const bool each = kind_ == ExportKind::EmployeeFiles;
    const QString where = each ? FolderOf(names_) : target_;
    if (kind_ != ExportKind::Prenotes) {
        emit Exported(ExportedText(kind_, rowsPaid_, names_, where),
                      each ? where : QFileInfo(target_).absolutePath());
        if (!outcome_.LeftOut.empty()) emit Warning(LeftOutText(outcome_.LeftOut));
        return;
    }
    const std::size_t tested = outcome_.Prenoted.size();
    emit Exported(ExportedText(kind_, static_cast<long>(tested), names_, where),
                  QFileInfo(target_).absolutePath());
    const QString told = PrenotesText(tested, outcome_.LeftOut);
    if (keep_)
        keep_(outcome_.Prenoted, told);
    else
        emit Warning(told);
}
