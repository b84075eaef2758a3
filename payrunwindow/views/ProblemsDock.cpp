#include "payrunwindow/views/ProblemsDock.h"

#include <QHeaderView>
#include <QTableView>

#include "payrunwindow/views/FindingsModel.h"

ProblemsDock::ProblemsDock(QWidget* parent)
    : QDockWidget(tr("Problems"), parent),
      findings_(new FindingsModel(this)),
      list_(new QTableView) {
    setObjectName(QStringLiteral("problemsDock"));
    setAccessibleName(tr("Problems"));
    list_->setAccessibleName(tr("Problems list"));
    // A problem is picked by its row, so its header need not light up; a
    // header that may is sized in bold, and that face would be loaded at
    // the window's start for this list alone, as it gets its columns.
    list_->horizontalHeader()->setHighlightSections(false);
    list_->setModel(findings_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setWordWrap(false);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setTabKeyNavigation(false);
    setWidget(list_);
    connect(list_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        emit FindingActivated(static_cast<std::size_t>(index.row()));
    });
}

void ProblemsDock::SetRoster(std::shared_ptr<const PaidRoster> roster) {
    findings_->SetRoster(std::move(roster));
    list_->resizeColumnToContents(FindingsModel::LineColumn);
}

int ProblemsDock::ContentHeight() const {
    // What the dock holds around the list's rows stays as it is.
    const int around = height() - list_->viewport()->height();
    return around + findings_->rowCount() * list_->verticalHeader()->defaultSectionSize();
}
