#include "payrunwindow/bookwindow/CellEdit.h"

#include <utility>

CellEdit::CellEdit(const QString& text, int row, int input, std::optional<double> oldValue,
                   std::optional<double> newValue, Commit commit)
    : QUndoCommand(text),
      row_(row),
      input_(input),
      old_(oldValue),
      new_(newValue),
      commit_(std::move(commit)) {}

void CellEdit::undo() { commit_(row_, input_, old_, new_, false); }

void CellEdit::redo() {
    commit_(row_, input_, new_, old_, typed_);
    typed_ = false;
}
