#pragma once
// Sorts and filters a roster's rows off the window's thread: a million rows
// take longer than a window may stop answering. Only the latest request's
// rows are told; an earlier one still running is dropped.

#include <QByteArray>
#include <QObject>
#include <memory>
#include <thread>
#include <vector>

#include "rosterstore/PaidRoster.h"

struct RowOrderRequest {
    std::shared_ptr<const PaidRoster> Roster;
    // The order kept when no column is given, roster order when it is empty.
    std::vector<RowIndex> Order;
    int Column = -1;  // the table's column to sort by
    bool Descending = false;
    QByteArray Filter;  // UTF-8; empty lets every row through
};

class RowOrderWorker : public QObject {
    Q_OBJECT

  public:
    explicit RowOrderWorker(QObject* parent = nullptr);
    ~RowOrderWorker() override;

    void Start(RowOrderRequest request);
    // Drops the request under way: its rows are never told.
    void Drop();

  signals:
    // Every row in the order asked for, and those of them the filter lets
    // through.
    void Ordered(const std::vector<RowIndex>& order, const std::vector<RowIndex>& shown,
                 const QByteArray& filter);

  private:
    std::thread thread_;
    unsigned generation_ = 0;
};
