#pragma once
// Every closed week paid again and held to what it kept: each row's 28
// values, bit for bit, then the seal over its content. The first week that
// differs is told with the employee whose row differs, if one does.
//
//   each closed week ─▶ PayWeek ─▶ values == kept? ─▶ WeekSeal == kept?

#include <cstdint>
#include <string>
#include <vector>

#include "book/Book.h"
#include "book/WeekContent.h"

struct ClosedWeekVerified {
    std::int64_t Id = 0;
    std::string PayDate;
    std::string ClosedBy;  // the program's version that closed it
};

struct BookVerified {
    BookError Error;  // trouble: the book could not be read
    bool Agree = true;
    // Where it first differs: the week, and the employee's key (empty when
    // only the seal differs) and the value's name.
    std::int64_t Week = 0;
    std::string Key;
    std::string Value;
    std::vector<ClosedWeekVerified> Weeks;  // every closed week that agreed
};

BookVerified VerifyBook(const Book& book);

// The closed `week` read, paid again and held to what it kept and to its
// seal; where it differs goes to `verified`, whose Week is the week's.
bool VerifyWeek(const WeekContent& week, BookVerified& verified);
