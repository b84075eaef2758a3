/*
 * Walks the slots from FirstInput to LastResult in order and adds one line of text for each.
 */
#include "cli/FormView.h"

#include "engine/TextRules.h"
#include "engine/ValueTable.h"

std::string FormView(const TValueTable& values) {
    std::string view;
    for (int slot = FirstInput; slot <= LastResult; ++slot) {
        view += ValueIndexName(slot);
        view += '\t';
        view += FieldText(slot, values[slot]);
        view += '\n';
    }
    return view;
}
