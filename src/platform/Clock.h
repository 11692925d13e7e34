#pragma once
// Local date and time. Rules that depend on the day, the week or the month read the clock through
// this interface so that tests can set and advance it.
#include <cstdint>
#include <string>

// A civil (local, time-zone-free) date and time to the second.
struct DateTime {
    int64_t seconds = 0;  // seconds since 0001-01-01 00:00:00 of the proleptic Gregorian calendar

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool IsValidCivil(int year, int month, int day, int hour, int minute, int second);
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    int DayOfYear() const;
    static int DaysInMonth(int year, int month);
    DateTime Date() const;  // midnight of the same day

    DateTime AddSeconds(int64_t s) const { return {seconds + s}; }
    DateTime AddDays(int64_t d) const { return {seconds + d * 86400}; }
    DateTime AddMonths(int months) const;

    auto operator<=>(const DateTime&) const = default;
    // ISO-like "YYYY-MM-DD HH:MM:SS", for logs and tests.
    std::string ToIsoString() const;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock : public LocalClock {
public:
    DateTime Now() const override;
};

// A clock that stands still until told otherwise.
class ManualClock : public LocalClock {
public:
    explicit ManualClock(DateTime now = DateTime::FromCivil(2026, 1, 1, 12, 0, 0)) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(int64_t seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};
