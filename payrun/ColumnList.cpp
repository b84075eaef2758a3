#include "payrun/ColumnList.h"

#include <algorithm>

#include "payrun/MessageText.h"

namespace {
// The name at `at` up to the comma after it, which `at` is left on (or the
// end); false when a quote is not closed or text follows a closing one.
bool ReadName(std::string_view text, std::size_t& at, std::string& name) {
    name.clear();
    if (at == text.size() || text[at] != '"') {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        name.assign(text.substr(at, comma - at));
        at = comma;
        return true;
    }
    for (++at; at < text.size(); ++at) {
        if (text[at] != '"') {
            name += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == '"') {
            name += '"';
            ++at;
        } else {
            ++at;
            return at == text.size() || text[at] == ',';
        }
    }
    return false;
}
}  // namespace

Problem ReadColumnList(std::string_view text, std::vector<std::string>& names) {
    names.clear();
    if (text.empty()) return std::string("--columns needs at least one column name");
    std::size_t at = 0;
    std::string name;
    for (;;) {
        if (!ReadName(text, at, name))
            return "--columns " + Quoted(text) +
                   ": a quoted name must end with a double quote before the comma";
        if (name.empty())
            return "--columns " + Quoted(text) +
                   " holds an empty name; names are separated by "
                   "single commas";
        if (std::find(names.begin(), names.end(), name) != names.end())
            return "--columns names " + Quoted(name) + " twice";
        names.push_back(name);
        if (at == text.size()) return std::nullopt;
        ++at;
    }
}
