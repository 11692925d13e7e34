/*
 * Converts between a DateTime and the fixed 19-character date text of the saves, refusing on
 * reading whatever Write could not have produced.
 */
#include "core/DateText.h"

#include <cstdio>

std::string DateText::Write(DateTime t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.Month(), t.Day(), t.Year(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

std::optional<DateTime> DateText::Parse(std::string_view text) {
    // Exactly the written shape: digits where digits belong, the separators in place.
    static constexpr std::string_view kShape = "00/00/0000 00:00:00";
    if (text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A '0' in the shape stands for any digit; other characters must match exactly.
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto num = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    // The offsets follow the shape: "03/01/2026 08:00:00" gives month 3, day 1, year 2026 and hour
    // 8. The shape check above ensures num meets only digits.
    const int month = num(0, 2), day = num(3, 2), year = num(6, 4);
    const int hour = num(11, 2), minute = num(14, 2), second = num(17, 2);
    if (!DateTime::IsValidCivil(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime::FromCivil(year, month, day, hour, minute, second);
}
