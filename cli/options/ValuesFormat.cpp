#include "cli/options/ValuesFormat.h"

#include "cli/Messages.h"

Problem SetValuesFormat(ArgumentReading& reading, const std::string& name) {
    OutputFormat& format = reading.Request.Format;
    if (name == "text")
        format = OutputFormat::Text;
    else if (name == "json")
        format = OutputFormat::Json;
    else if (name == "csv")
        format = OutputFormat::Csv;
    else
        return "unknown format " + Quoted(name) + " (text, json or csv)";
    return std::nullopt;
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
