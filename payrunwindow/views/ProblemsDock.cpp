#include "payrunwindow/views/ProblemsDock.h"

#include <QHeaderView>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

#include "payrunwindow/views/FindingsModel.h"
#include "payrunwindow/views/PlainHeader.h"

namespace {
// Groups open at once while their findings are this few, so that they are
// all in view; more wait to be opened, the groups' titles saying what each
// holds. A roster with one group has it open whatever its size, up to a
// size the tree opens quickly.
constexpr int OpenFindingsAtMost = 20;
constexpr int OpenGroupAtMost = 200;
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
    // The fixes first, at their buttons' width, so that a long finding
    // never pushes them out of view; the groups' arrows stay with their
    // titles.
    list_->header()->moveSection(FindingsModel::FixColumn, 0);
    list_->setTreePosition(FindingsModel::WhatColumn);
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
    int findings = 0;
    for (int group = 0; group < findings_->Groups(); ++group)
        findings += findings_->rowCount(findings_->index(group, 0));
    const bool open =
        findings <= OpenFindingsAtMost || (findings_->Groups() == 1 && findings <= OpenGroupAtMost);
    for (int group = 0; open && group < findings_->Groups(); ++group)
        list_->expand(findings_->index(group, 0));
    list_->resizeColumnToContents(FindingsModel::WhatColumn);
}

void ProblemsDock::AddFixButtons() {
    int widest = 0;
    for (int group = 0; group < findings_->Groups(); ++group) {
        const std::optional<RunFix>& fix = findings_->Fix(group);
        if (!fix) continue;
        // A flat button, which fits the tree's row as its text does.
        auto* button = new QToolButton;
        button->setText(FindingsModel::FixText(*fix));
        button->setAutoRaise(true);
        // Over the cell's own text, which a reader of the list still gets.
        button->setAutoFillBackground(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAccessibleName(button->text());
        const RunChoicesChange change = ChangeOf(*fix);
        connect(button, &QToolButton::clicked, this,
                [this, change] { emit RunChoicesChangeAsked(change); });
        list_->setIndexWidget(findings_->index(group, FindingsModel::FixColumn), button);
        widest = std::max(widest, button->sizeHint().width());
    }
    list_->setColumnHidden(FindingsModel::FixColumn, widest == 0);
    if (widest > 0) list_->header()->resizeSection(FindingsModel::FixColumn, widest);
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
