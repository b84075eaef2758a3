#include "payrun/EmployeeFileOutputs.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "payfile/PayFileFormat.h"
#include "payrun/MessageText.h"
#include "payrun/ReportPages.h"
#include "payrun/SaveFailure.h"
#include "report/CommentBuffer.h"

namespace {
// The reports are drawn this many at a time, which bounds what waits in
// memory for its file.
constexpr std::size_t DocumentsAtOnce = 256;

std::optional<EmployeeFileKind> Kind(const char* option, const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return EmployeeFileKind{option, *text};
}

EmployeeFiles KindsOf(const std::optional<std::string>& reportPaths,
                      const std::optional<std::string>& payFilePaths) {
    const std::optional<EmployeeFileKind> kinds[EmployeeFiles::KindCount] = {
        Kind("--pdf-each", reportPaths), Kind("--payfile-each", payFilePaths)};
    return EmployeeFiles(kinds);
}
}  // namespace

EmployeeFileOutputs::EmployeeFileOutputs(const std::optional<std::string>& reportPaths,
                                         const std::optional<std::string>& payFilePaths)
    : files_(KindsOf(reportPaths, payFilePaths)) {}

bool EmployeeFileOutputs::Wanted() const {
    return files_.Writes(EmployeeFiles::Report) || files_.Writes(EmployeeFiles::PayFile);
}

Problem EmployeeFileOutputs::ReadTemplates(const std::vector<std::string_view>& names,
                                           const std::vector<RosterColumn>& columns) {
    return files_.ReadTemplates(names, columns);
}

RowSink* EmployeeFileOutputs::Sink() { return Wanted() ? &files_ : nullptr; }

std::vector<RunOutputGroup> EmployeeFileOutputs::Groups() const {
    std::vector<RunOutputGroup> groups;
    const char* const roles[EmployeeFiles::KindCount] = {"the report", "the pay file"};
    for (int kind = 0; kind < EmployeeFiles::KindCount; ++kind) {
        if (!files_.Writes(static_cast<EmployeeFiles::Kind>(kind))) continue;
        RunOutputGroup group{roles[kind], {}};
        group.Paths.reserve(files_.Rows().size());
        for (const EmployeeFiles::Row& row : files_.Rows())
            group.Paths.emplace_back(*row.Names[kind]);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::optional<EmployeeFilesRefused> EmployeeFileOutputs::Add(const std::string& name,
                                                             std::string_view bytes) {
    if (const std::error_code error = batch_->Add(name, bytes))
        return EmployeeFilesRefused{CannotSave(name, error, batch_->Blocker()), false};
    return std::nullopt;
}

std::optional<EmployeeFilesRefused> EmployeeFileOutputs::Write(
    int rosterFd, const std::string& rosterPath, const std::vector<RunOutput>& outputs,
    ReportPages* pages, const TDate& date, const EmployeeFilesReady& ready) {
    if (const Problem problem = CheckSeparateFiles(rosterFd, rosterPath, outputs, Groups()))
        return EmployeeFilesRefused{*problem, true};
    batch_.emplace(files_.FileCount());
    const std::vector<EmployeeFiles::Row>& rows = files_.Rows();
    std::vector<TTransferBuffer> comments;
    std::vector<ReportRequest> requests;
    std::vector<std::string> pdfs;
    const auto stopped = [&](std::size_t done) {
        if (!ready || ready(done, rows.size())) return false;
        batch_.reset();
        return true;
    };
    const EmployeeFilesRefused stop{std::string(), false, true};
    for (std::size_t first = 0; first < rows.size(); first += DocumentsAtOnce) {
        if (stopped(first)) return stop;
        const std::size_t end = std::min(rows.size(), first + DocumentsAtOnce);
        if (files_.Writes(EmployeeFiles::Report)) {
            comments.resize(end - first);
            requests.clear();
            for (std::size_t i = first; i < end; ++i) {
                StoreComment(comments[i - first], rows[i].Comment);
                requests.push_back({&rows[i].Values, &comments[i - first]});
            }
            if (const std::error_code error = pages->Documents(date, requests, pdfs))
                return EmployeeFilesRefused{
                    CannotWrite(*rows[first].Names[EmployeeFiles::Report], error), false};
        }
        for (std::size_t i = first; i < end; ++i) {
            std::optional<EmployeeFilesRefused> refused;
            if (const std::string* name = rows[i].Names[EmployeeFiles::Report])
                refused = Add(*name, pdfs[i - first]);
            if (const std::string* name = rows[i].Names[EmployeeFiles::PayFile]; name && !refused)
                refused = Add(*name, ComposePayFile(rows[i].Values));
            if (refused) return refused;
        }
    }
    if (stopped(rows.size())) return stop;
    if (const std::error_code error = batch_->Prepare())
        return EmployeeFilesRefused{CannotWrite(batch_->FailedPath(), error), false};
    return std::nullopt;
}

std::optional<EmployeeFilesRefused> EmployeeFileOutputs::Commit() {
    if (!batch_) return std::nullopt;
    if (const std::error_code error = batch_->Commit())
        return EmployeeFilesRefused{CannotSave(batch_->FailedPath(), error, batch_->Blocker()),
                                    false};
    return std::nullopt;
}
