#pragma once
// The status bar's word on what an export or a print wrote, with an Open
// Folder button beside it for the folder the files went to, shown for as
// long as the line is.

#include <QObject>
#include <QString>
#include <functional>

class QPushButton;
class QStatusBar;
class QWidget;

class WrittenStatus : public QObject {
    Q_OBJECT

  public:
    // How a folder is opened: in the desktop's file manager; the tests give
    // one that records.
    using FolderOpener = std::function<bool(const QString& folder)>;

    // Shows its lines in `bar`.
    explicit WrittenStatus(QStatusBar* bar);

    // The button's place, for the status bar.
    QWidget* Part() const { return part_; }

    // Shows `message`, and the button for `folder` unless it is empty.
    void Show(const QString& message, const QString& folder);
    void SetOpener(FolderOpener open) { open_ = std::move(open); }

  private:
    void OpenFolder();

    QStatusBar* bar_;
    QWidget* part_;
    QPushButton* button_;
    FolderOpener open_;
    QString message_;
    QString folder_;
};
