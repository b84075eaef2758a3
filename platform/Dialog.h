#pragma once
// A modal dialog built from a dialog resource. The controls are made in the
// constructor, one per template row, and found by their ids; the buttons with
// ids IDOK and IDCANCEL run CmOk and CmCancel, and so do Enter (when no
// button takes it) and Escape or the close box.

#include <QDialog>
#include <vector>

#include "platform/Window.h"
#include "resources/DialogTemplate.h"

constexpr int ExecFailed = -1;

class TDialog : public QDialog {
  public:
    // A dialog whose parent is not on screen when it runs has no owner.
    TDialog(TWindow* parent, TResId resId);

    // Runs the dialog modally; returns the id it was closed with, or
    // ExecFailed without showing anything when the program has no such
    // dialog resource.
    int Execute();

    // The control of a template row, or nullptr.
    QWidget* Control(int id) const;

    // nullptr when the program has no such dialog resource.
    const TDialogTemplate* Template() const { return resource_; }

  protected:
    // After the controls exist, just before the dialog shows.
    virtual void SetupWindow();
    virtual void CmOk();
    virtual void CmCancel();

    void accept() override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildControls();
    void Place();

    const TDialogTemplate* resource_;
    std::vector<QWidget*> controls_;  // in template order
};

// Runs `dialog` modally, deletes it and returns the id it was closed with.
int ExecDialog(TDialog* dialog);
