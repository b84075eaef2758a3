#include "payrunwindow/bookwindow/BookWriter.h"

#include <utility>

BookWriter::BookWriter(QObject* parent) : QObject(parent), worker_(new QObject) {
    thread_.setObjectName(QStringLiteral("book"));
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(this, &BookWriter::Replied, this, &BookWriter::Answer, Qt::QueuedConnection);
    thread_.start();
}

BookWriter::~BookWriter() {
    // Asked after every request made, so that each change asked is made.
    QMetaObject::invokeMethod(
        worker_, [this] { thread_.quit(); }, Qt::QueuedConnection);
    thread_.wait();
    // The thread has stopped: nothing else touches the book now.
    book_.reset();
}

void BookWriter::Post(Held work, Reply reply) {
    const quint64 ticket = ++next_;
    replies_.emplace(ticket, std::move(reply));
    QMetaObject::invokeMethod(
        worker_,
        [this, ticket, work = std::move(work)] {
            const BookError error = work(book_);
            emit Replied(ticket, error);
        },
        Qt::QueuedConnection);
}

void BookWriter::Answer(quint64 ticket, const BookError& error) {
    const auto found = replies_.find(ticket);
    if (found == replies_.end()) return;
    const Reply reply = std::move(found->second);
    replies_.erase(found);
    if (reply) reply(error);
}

void BookWriter::Opening(std::function<BookOpening()> open,
                         std::function<void(const BookError&, const OpenedBook&)> reply) {
    auto opened = std::make_shared<OpenedBook>();
    Post(
        [open = std::move(open), opened](std::unique_ptr<Book>& book) {
            book.reset();
            BookOpening opening = open();
            if (!opening.Opened) return opening.Error;
            opened->Writable = opening.Opened->Writable();
            opened->Holder = opening.Opened->Holder();
            if (BookError error = ReadCompany(*opening.Opened, opened->Company)) return error;
            book = std::move(opening.Opened);
            return BookError{};
        },
        [opened, reply = std::move(reply)](const BookError& error) { reply(error, *opened); });
}

void BookWriter::Open(const std::string& path,
                      std::function<void(const BookError&, const OpenedBook&)> reply) {
    Opening([path] { return OpenBook(path, BookAccess::Write); }, std::move(reply));
}

void BookWriter::Create(const std::string& path, const std::string& company,
                        std::function<void(const BookError&, const OpenedBook&)> reply) {
    Opening([path, company] { return CreateBook(path, company); }, std::move(reply));
}

void BookWriter::Change(Work change, Reply reply) {
    Post(
        [change = std::move(change)](std::unique_ptr<Book>& book) {
            if (!book) return BookError{BookError::CannotOpen, {}, {}};
            return change(*book);
        },
        std::move(reply));
}

void BookWriter::ReadWeeks(std::function<void(const BookError&, std::vector<WeekInfo>)> reply) {
    auto weeks = std::make_shared<std::vector<WeekInfo>>();
    Change([weeks](Book& book) { return ::ReadWeeks(book, *weeks); },
           [weeks, reply = std::move(reply)](const BookError& error) {
               reply(error, std::move(*weeks));
           });
}
