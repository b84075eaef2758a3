/*
 * Runs one request at a time on a thread of its own and posts the rows back through the event
 * loop, so that Ordered is emitted on this object's thread. Start and Drop both raise generation_,
 * and rows posted under an older number are discarded on arrival.
 */
#include "payrunwindow/views/RowOrderWorker.h"

#include <QMetaObject>

#include "rosterstore/RowOrder.h"

RowOrderWorker::RowOrderWorker(QObject* parent) : QObject(parent) {}

RowOrderWorker::~RowOrderWorker() { Drop(); }

void RowOrderWorker::Start(RowOrderRequest request) {
    Drop();
    const unsigned generation = ++generation_;
    thread_ = std::thread([this, generation, request = std::move(request)]() mutable {
        const PaidRoster& roster = *request.Roster;
        std::vector<RowIndex> order = std::move(request.Order);
        if (request.Column >= 0)
            order = SortedRows(RosterTable(roster), static_cast<std::size_t>(request.Column),
                               request.Descending);
        else if (order.empty())
            order = RosterOrder(roster);
        std::vector<RowIndex> shown = MatchingRows(
            roster, order,
            {request.Filter.constData(), static_cast<std::size_t>(request.Filter.size())});
        QMetaObject::invokeMethod(
            this,
            [this, generation, order = std::move(order), shown = std::move(shown),
             filter = request.Filter] {
                // Joining the thread does not withdraw rows already queued, so the number is
                // compared here, on the thread that changes it, which needs no lock.
                if (generation == generation_) emit Ordered(order, shown, filter);
            },
            Qt::QueuedConnection);
    });
}

void RowOrderWorker::Drop() {
    ++generation_;
    // A sort cannot be stopped midway; the thread posts to this object, so
    // it must be done before another request or the end.
    if (thread_.joinable()) thread_.join();
}
