#pragma once
// One typed input cell as Edit › Undo and Redo know it: its old and new
// value, each handed to the window, which shows it and has the book keep it.

#include <QUndoCommand>
#include <functional>
#include <optional>

class CellEdit : public QUndoCommand {
  public:
    // Shows `value` in the cell (unless `shown`: typed, it is already) and
    // has the book keep it; `previous` is what the book holds before.
    using Commit = std::function<void(int row, int input, std::optional<double> value,
                                      std::optional<double> previous, bool shown)>;

    CellEdit(const QString& text, int row, int input, std::optional<double> oldValue,
             std::optional<double> newValue, Commit commit);

    void undo() override;
    void redo() override;

  private:
    int row_;
    int input_;
    std::optional<double> old_;
    std::optional<double> new_;
    Commit commit_;
    bool typed_ = true;  // the first redo is the typing, shown already
};
