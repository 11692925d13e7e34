#pragma once
// The developer log: one process-wide stream of lines with a level, written to stderr and to any
// capture a test has installed. Game code reports content errors here with fixed texts.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Debug lines are developer traces: kept from the console unless asked for (--log-level debug).
enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are not written to stderr (captures still see them).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
    // "debug", "info", "warning" or "error"; none for anything else.
    static std::optional<LogLevel> ParseLevel(std::string_view name);
};

// A message that would repeat every frame for as long as its cause lasts is written once per
// cause. Owned by whoever reports it, so each object (and each new scene) reports afresh.
class LogOnce {
public:
    // Writes `text` unless `cause` was already reported; true when it wrote.
    bool Write(LogLevel level, std::string_view cause, std::string_view text);
    bool Error(std::string_view cause, std::string_view text) { return Write(LogLevel::Error, cause, text); }
    bool Warning(std::string_view cause, std::string_view text) { return Write(LogLevel::Warning, cause, text); }
    // The cause is gone: a later return of it is reported again.
    void Clear(std::string_view cause);

private:
    std::set<std::string, std::less<>> reported_;
};

// Collects every log line written while it is alive (captures nest).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<Line> lines_;
    LogCapture* previous_ = nullptr;
};
