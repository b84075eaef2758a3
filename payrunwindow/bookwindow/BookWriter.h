#pragma once
// The one connection to an open book, on a thread of its own: every read
// and every change runs there, one after another, so that the window never
// waits on the file. Each request's reply comes back to the window's thread
// by a queued signal, with the BookError, and is handed to the function
// given with the request.
//
//   window ─▶ Open / Change / Read ─▶ book's thread: Book ─▶ Replied(ticket) ─▶ reply

#include <QObject>
#include <QThread>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "book/Book.h"
#include "book/WeekContent.h"

struct OpenedBook {
    bool Writable = false;
    std::string Holder;  // "HOST PID" when another process writes it
    std::string Company;
};

class BookWriter : public QObject {
    Q_OBJECT

  public:
    using Work = std::function<BookError(Book&)>;
    using Reply = std::function<void(const BookError&)>;

    explicit BookWriter(QObject* parent = nullptr);
    // Waits for the requests made to be done; their replies are dropped.
    ~BookWriter() override;

    // Opens the book at `path` for writing (read-only when another process
    // writes it), or makes it first for `company`; the book open before is
    // closed.
    void Open(const std::string& path,
              std::function<void(const BookError&, const OpenedBook&)> reply);
    void Create(const std::string& path, const std::string& company,
                std::function<void(const BookError&, const OpenedBook&)> reply);

    // Runs `change` on the book; `reply` gets what it returned, CannotOpen
    // when no book is open.
    void Change(Work change, Reply reply = {});
    // Reads copies for the window.
    void ReadWeeks(std::function<void(const BookError&, std::vector<WeekInfo>)> reply);

    // The requests asked and not yet replied to.
    std::size_t Pending() const { return replies_.size(); }

  signals:
    // From the book's thread: request `ticket` returned `error`.
    void Replied(quint64 ticket, const BookError& error);

  private:
    using Held = std::function<BookError(std::unique_ptr<Book>&)>;
    void Post(Held work, Reply reply);
    void Opening(std::function<BookOpening()> open,
                 std::function<void(const BookError&, const OpenedBook&)> reply);
    void Answer(quint64 ticket, const BookError& error);

    QThread thread_;
    QObject* worker_;                   // lives on thread_
    std::unique_ptr<Book> book_;        // touched on thread_ only
    std::map<quint64, Reply> replies_;  // on the window's thread
    quint64 next_ = 0;
};
