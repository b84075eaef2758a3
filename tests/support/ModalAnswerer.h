#pragma once
// Answers the modal windows that a blocking call opens in tests. Each new
// modal widget is recorded, then handed to the next queued action (an action
// may open further modal widgets, which are answered too); one that finds no
// action left is closed and counted as unexpected, so a test fails instead of
// hanging. Progress windows are left to run. Only the answerer made last
// (and still alive) answers.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

class QWidget;

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

struct SeenModal {
    QString ClassName;  // "QMessageBox", "QFileDialog", "TDialog", ...
    QString Title;
    QStringList Texts;  // every label's text, in creation order
    QString Message;    // a message box's text, else empty
    QString EditText;   // the first one-line edit's text, if any
    int EditMaxLength = 0;
    bool EditRightAligned = false;
    bool HasOwner = false;
    QWidget* Widget = nullptr;  // valid only while the action runs
};

class ModalAnswerer {
  public:
    using Action = std::function<void(QWidget* modal)>;

    explicit ModalAnswerer(std::deque<Action> actions = {});
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    ModalAnswerer& Then(Action action);

    // Actions.
    static Action Click(int buttonId);             // IDOK or IDCANCEL: a dialog's button or a box's
    static Action TypeAndOk(const QString& text);  // types into the first edit, then OK
    static Action CloseBox();                      // the title bar's close box
    static Action Accept();                        // a Qt dialog's own OK (print, file, setup)
    static Action Reject();                        // a Qt dialog's own Cancel
    // Types `name` into a file chooser's name field and confirms it with Enter.
    static Action ChooseFile(const QString& name);
    static Action Inspect(std::function<void(QWidget*)> look, Action then);

    const std::vector<SeenModal>& Seen() const { return seenModals_; }
    // Class names of the modal widgets seen, in order.
    QStringList Classes() const;
    // Texts of the message boxes seen, in order.
    QStringList Messages() const;
    int Unexpected() const { return unexpectedCount_; }
    bool AllUsed() const { return actions_.empty(); }

  private:
    void Poll();

    static ModalAnswerer* Active;
    ModalAnswerer* previous_;
    std::deque<Action> actions_;
    QTimer timer_;
    QPointer<QWidget> last_;
    std::vector<SeenModal> seenModals_;
    int unexpectedCount_ = 0;
};
