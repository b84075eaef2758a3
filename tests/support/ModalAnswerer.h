#pragma once
// Answers the program's modal dialogs and message boxes in tests. Each modal
// widget that comes up is recorded, then answered by the next queued action;
// one that finds no action left is closed (and counted as unexpected), so a
// test never hangs on a dialog it did not expect.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

struct SeenModal {
    QString Title;
    QStringList Texts;  // every label's text, in creation order
    QString EditText;   // the first one-line edit's text, if any
    int EditMaxLength = 0;
    bool EditRightAligned = false;
    bool HasOwner = false;
    QWidget* Widget = nullptr;  // valid only while the action runs
};

class ModalAnswerer {
  public:
    using Action = std::function<void(QWidget* modal)>;

    ModalAnswerer();
    ~ModalAnswerer();

    ModalAnswerer& Then(Action action);

    // Actions.
    static Action Click(int buttonId);             // IDOK or IDCANCEL: a dialog's button or a box's
    static Action TypeAndOk(const QString& text);  // types into the first edit, then OK
    static Action CloseBox();                      // the title bar's close box
    static Action Inspect(std::function<void(QWidget*)> look, Action then);

    const std::vector<SeenModal>& Seen() const { return SeenModals; }
    int Unexpected() const { return UnexpectedCount; }
    bool AllUsed() const { return Actions.empty(); }

  private:
    void Poll();

    QTimer Timer;
    QPointer<QWidget> Last;
    std::deque<Action> Actions;
    std::vector<SeenModal> SeenModals;
    int UnexpectedCount = 0;
};
