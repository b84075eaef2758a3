#include "cli/options/CommonRules.h"

#include "cli/Messages.h"
#include "payrun/PayDate.h"

Problem TakePayFile(ArgumentReading& reading, const std::string& operand) {
    std::optional<std::string>& file = reading.Request.File;
    if (file)
        return "only one pay FILE can be given, not " + Quoted(*file) + " and " + Quoted(operand);
    file = operand;
    return std::nullopt;
}

Problem SetDate(ArgumentReading& reading, const std::string& value) {
    TDate date{};
    if (Problem problem = ReadPayDate(value, date)) return problem;
    reading.Request.Date = date;
    return std::nullopt;
}

Problem KeepComment(ArgumentReading& reading, const std::string& value) {
    reading.Request.Comment = value;
    return std::nullopt;
}

Problem ReadComment(const ArgumentReading& reading, CommentTemplate& rule) {
    if (const Problem problem = rule.Read(reading.Request.Comment)) return "--comment: " + *problem;
    return std::nullopt;
}
