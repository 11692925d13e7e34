#pragma once
// The date text of saved records: a local date and time in one fixed culture's general form,
// "MM/dd/yyyy HH:mm:ss" (month, day, four-digit year, a space, 24-hour time to the second), the
// same on every device so that a save moved between phones still parses.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

class DateText {
public:
    static std::string Write(DateTime t);
    // Nothing for an empty text, a text of another form or a date that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);
};
