#include "cli/options/CommonRules.h"

#include "cli/Messages.h"
#include "payrun/PayDate.h"

Problem KeepOnlyFile(std::optional<std::string>& file, const std::string& operand,
                     const char* what) {
    if (file)
        return std::string("only one ") + what + " can be given, not " + Quoted(*file) + " and " +
               Quoted(operand);
    file = operand;
    return std::nullopt;
}

Problem TakePayFile(ArgumentReading& reading, const std::string& operand) {
    return KeepOnlyFile(reading.Request.File, operand, "pay FILE");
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
