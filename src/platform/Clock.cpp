/*
 * Converts between a single count of seconds and calendar fields. FromCivil turns a date into a
 * day number and adds the time of day; the getters split the seconds with floor division and turn
 * the day number back into a date. The two day helpers count from 1970-01-01 while DateTime counts
 * from 0001-01-01, and kDay0 bridges the two.
 */
#include "platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace {
// Days from 0001-01-01 to y-m-d (Howard Hinnant's civil-from-days algorithms, shifted epoch).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February thus belong
    // to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, with March as 0: April gives (153 * 1 + 2) / 5 = 31, May (153 * 2 +
    // 2) / 5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t y;
    unsigned m, d;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing: day 1460 is the leap day ending the fourth year,
    // and (1460 - 1) / 365 gives 3, where a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division truncates toward zero; this rounds down, so -1 second falls on day -1 and not
    // on day 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Equals 306 - 719468 = -719162.
const int64_t kDay0 = DaysFromCivil(1, 1, 1);
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // Ranges are not checked: hour 24 simply lands on the next midnight. Use IsValidCivil first
    // where the input may be wrong.
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDay0;
    return {days * 86400 + hour * 3600 + minute * 60 + second};
}

bool DateTime::IsValidCivil(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

static Civil CivilOf(int64_t seconds) {
    return CivilFromDays(FloorDiv(seconds, 86400) + kDay0);
}

int DateTime::Year() const {
    return static_cast<int>(CivilOf(seconds).y);
}
int DateTime::Month() const {
    return static_cast<int>(CivilOf(seconds).m);
}
int DateTime::Day() const {
    return static_cast<int>(CivilOf(seconds).d);
}
int DateTime::Hour() const {
    return static_cast<int>((seconds - FloorDiv(seconds, 86400) * 86400) / 3600);
}
int DateTime::Minute() const {
    return static_cast<int>((seconds - FloorDiv(seconds, 3600) * 3600) / 60);
}
int DateTime::Second() const {
    return static_cast<int>(seconds - FloorDiv(seconds, 60) * 60);
}
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    int64_t days = FloorDiv(seconds, 86400);
    // Day 0 must give 1 for Monday, hence the + 1; the second modulo keeps days before it in 0 to
    // 6.
    return static_cast<int>(((days + 1) % 7 + 7) % 7);
}
int DateTime::DayOfYear() const {
    Civil c = CivilOf(seconds);
    return static_cast<int>(FloorDiv(seconds, 86400) + kDay0 - DaysFromCivil(c.y, 1, 1)) + 1;
}
DateTime DateTime::Date() const {
    return {FloorDiv(seconds, 86400) * 86400};
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilOf(seconds);
    // Months counted from zero, so division yields the year. 2026-01-31 plus 1 gives 24313, which
    // is year 2026, month 2, and the day is cut to 28. A cut day is not restored by adding further
    // months.
    int64_t total = c.y * 12 + (c.m - 1) + months;
    int y = static_cast<int>(FloorDiv(total, 12));
    int m = static_cast<int>(total - static_cast<int64_t>(y) * 12) + 1;
    int d = static_cast<int>(c.d);
    if (d > DaysInMonth(y, m)) d = DaysInMonth(y, m);
    return FromCivil(y, m, d, Hour(), Minute(), Second());
}

std::string DateTime::ToIsoString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

DateTime SystemClock::Now() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateTime::FromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}
