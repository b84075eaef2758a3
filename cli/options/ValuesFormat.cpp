#include "cli/options/ValuesFormat.h"

#include "cli/Messages.h"
#include "cli/options/NamedChoice.h"

Problem SetValuesFormat(ArgumentReading& reading, const std::string& name) {
    static constexpr NamedChoice<OutputFormat> Formats[] = {
        {"text", OutputFormat::Text}, {"json", OutputFormat::Json}, {"csv", OutputFormat::Csv}};
    if (Choose(name, Formats, reading.Request.Format)) return std::nullopt;
    return "unknown format " + Quoted(name) + " (text, json or csv)";
}

const char* ValuesFormatHelp() {
    return "  --format FORMAT  how the values are printed:\n"
           "                text  the form, 25 lines, one per field: the value's name,\n"
           "                      a tab and the text the field shows (the default)\n"
           "                json  one object: the 28 value names in order, each with\n"
           "                      its number in the shortest form that reads back the\n"
           "                      same; null for a value JSON cannot hold\n"
           "                csv   a line of the 28 names and a line of the values,\n"
           "                      each with six decimals as the pay file writes it\n";
}
