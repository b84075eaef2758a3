/*
 * Builds the form's fields from the two layout tables and records each one in the array through
 * which values are later moved. MF must be set before CreateForm runs, since every position and
 * size is scaled by it.
 */
#include "app/FieldNames.h"
#include "app/FormLayout.h"
#include "app/QuorvelWindow.h"
#include "controls/QVWEdit.h"

void TQuorvelWindow::CreateForm() {
    // Each number is truncated on its own: at MF 1.254 an X of 248 gives 310.992 and so 310.
    const auto scale = [this](int value) { return ScaleCoordinate(value, MF); };
    for (int index = 0; index < InputFieldCount; ++index) {
        const EWI& row = QVWEWI[index];
        auto* field = new TQVWEdit(this, FirstInputFieldId + index, row.IText, scale(row.X),
                                   scale(row.Y), scale(row.Width), scale(row.Height), row.TextLen);
        field->setAccessibleName(QString::fromUtf8(InputFieldNames[index]));
        ptEditBox[index] = field;
    }
    for (int index = 0; index < ResultFieldCount; ++index) {
        const SWI& row = QVWSWI[index];
        auto* field = new TStatic(this, -1, ResultFieldInitialText, scale(row.X), scale(row.Y),
                                  scale(row.Width), scale(row.Height), row.TextLen);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setAccessibleName(QString::fromUtf8(ResultFieldNames[index]));
        ptStaticBox[index] = field;
    }
}
