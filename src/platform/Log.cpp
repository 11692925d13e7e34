/*
 * Hands each log line to the live captures and, if the console settings let it through, to stderr.
 * Captures form a linked list headed by g_capture: constructing one pushes it, destroying it pops
 * it, and Log::Write walks the whole list. LogOnce sits in front of Log::Write and drops causes it
 * has already reported.
 */
#include "platform/Log.h"

#include <cstdio>

namespace {
LogCapture* g_capture = nullptr;
LogLevel g_consoleLevel = LogLevel::Info;
bool g_consoleEnabled = true;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    // Captures come before the console filter, so they also get lines that stderr skips. The text
    // is copied because the view need not outlive the call.
    for (LogCapture* c = g_capture; c; c = c->previous_) c->lines_.push_back({level, std::string(text)});
    if (g_consoleEnabled && level >= g_consoleLevel) {
        // A string_view may lack a terminating zero, so the length goes in as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    g_consoleLevel = level;
}
void Log::SetConsoleEnabled(bool enabled) {
    g_consoleEnabled = enabled;
}

// Matching against LevelName keeps parsing and printing in step; "Error" with a capital finds
// nothing.
std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        if (name == LevelName(l)) return l;
    return std::nullopt;
}

bool LogOnce::Write(LogLevel level, std::string_view cause, std::string_view text) {
    if (reported_.contains(cause)) return false;
    reported_.emplace(cause);
    Log::Write(level, text);
    return true;
}

void LogOnce::Clear(std::string_view cause) {
    if (auto it = reported_.find(cause); it != reported_.end()) reported_.erase(it);
}

LogCapture::LogCapture() : previous_(g_capture) {
    g_capture = this;
}

LogCapture::~LogCapture() {
    // Captures are scoped, so the innermost one is always the one being removed.
    g_capture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
size_t LogCapture::Count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}
