#include "payrunwindow/views/ProblemsDock.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

#include "payrunwindow/views/FindingsModel.h"
#include "payrunwindow/views/PlainHeader.h"

namespace {
// A group of no more findings opens at once, so that a few are all in
// view; a larger one waits to be opened, and the tree stays quick.
constexpr int OpenGroupsAtMost = 200;
}  // namespace

ProblemsDock::ProblemsDock(QWidget* parent)
    : QDockWidget(tr("Problems"), parent),
      findings_(new FindingsModel(this)),
      list_(new QTreeView) {
    setObjectName(QStringLiteral("problemsDock"));
    setAccessibleName(tr("Problems"));
    list_->setAccessibleName(tr("Problems list"));
    // A problem is picked by its row, so its header need not light up,
    // nor load the bold face at the window's start to be sized.
    auto* header = new PlainHeader(Qt::Horizontal, list_);
    header->setSectionsMovable(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->setHeader(header);
    list_->setModel(findings_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setWordWrap(false);
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(true);
    list_->setTabKeyNavigation(false);
    setWidget(list_);
    connect(list_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        emit FindingActivated(findings_->FindingAt(index));
    });
    connect(list_, &QTreeView::expanded, this, &ProblemsDock::RowsShownChanged);
    connect(list_, &QTreeView::collapsed, this, &ProblemsDock::RowsShownChanged);
}

void ProblemsDock::SetRoster(std::shared_ptr<const PaidRoster> roster) {
    findings_->SetRoster(std::move(roster));
    AddFixButtons();
    for (int group = 0; group < findings_->Groups(); ++group) {
        const QModelIndex row = findings_->index(group, 0);
        if (findings_->rowCount(row) <= OpenGroupsAtMost) list_->expand(row);
    }
    list_->resizeColumnToContents(FindingsModel::WhatColumn);
}

void ProblemsDock::AddFixButtons() {
    for (int group = 0; group < findings_->Groups(); ++group) {
        const std::optional<RunFix>& fix = findings_->Fix(group);
        if (!fix) continue;
        auto* button = new QPushButton(FindingsModel::FixText(*fix));
        button->setAccessibleName(button->text());
        button->setAutoDefault(false);
        const RunChoicesChange change = ChangeOf(*fix);
        connect(button, &QPushButton::clicked, this,
                [this, change] { emit RunChoicesChangeAsked(change); });
        list_->setIndexWidget(findings_->index(group, FindingsModel::FixColumn), button);
    }
}

int ProblemsDock::ContentHeight() const {
    // What the dock holds around the list's rows stays as it is.
    const int around = height() - list_->viewport()->height();
    int rows = findings_->Groups();
    for (int group = 0; group < findings_->Groups(); ++group)
        if (list_->isExpanded(findings_->index(group, 0)))
            rows += findings_->rowCount(findings_->index(group, 0));
    const int rowHeight =
        list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().height() + 4;
    return around + rows * rowHeight;
}
