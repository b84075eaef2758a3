#pragma once
// An option's value that names one of a few choices: --format json.

#include <cstddef>
#include <string>

template <typename Value>
struct NamedChoice {
    const char* Name;
    Value Choice;
};

// Sets `target` to the choice named `name`; false when none is.
template <typename Value, std::size_t Count>
bool Choose(const std::string& name, const NamedChoice<Value> (&choices)[Count], Value& target) {
    for (const NamedChoice<Value>& choice : choices) {
        if (name != choice.Name) continue;
        target = choice.Choice;
        return true;
    }
    return false;
}
