/*
 * Moves numbers between V and the form as text: UpdateScreen formats slots into fields, and
 * UpdateVariables parses the input fields back.
 */
#include "app/FormTransfer.h"

#include "app/QuorvelWindow.h"
#include "controls/QVWEdit.h"
#include "engine/TextRules.h"
#include "engine/ValueTable.h"

char Buffer[BufferSize] = {};

void TQuorvelWindow::UpdateScreen(int Option) {
    if (Option == 0 || Option == 2) {
        for (int slot = FirstInput; slot <= LastInput; ++slot)
            ptEditBox[slot]->SetText(FieldText(slot, V[slot]));
    }
    if (Option == 1 || Option == 2) {
        // Slots of results start at 13 but their array at 0, so slot 24 shows in ptStaticBox[11].
        for (int slot = FirstResult; slot <= LastResult; ++slot)
            ptStaticBox[slot - FirstResult]->SetText(FieldText(slot, V[slot]));
    }
}

void TQuorvelWindow::UpdateVariables() {
    for (int slot = FirstInput; slot <= LastInput; ++slot)
        V[slot] = ParseValue(ptEditBox[slot]->GetText(FieldReadCount));
}
