/*
 * Sends each log line to stderr and to the registered sinks. The level shortcuts all go through
 * Log::Write, which copies the sink list under the lock and calls the sinks after releasing it.
 * LogCapture is one such sink: it stores entries under its own mutex, and its queries take the
 * same mutex.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    // Guards sinks and nextId; echo is atomic and read without it.
    std::mutex mutex;
    // Ordered by id, so sinks are called in the order they were added.
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    std::atomic<bool> echo{true};
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}

}  // namespace

void Log::Message(std::string_view text) {
    Write(LogLevel::Message, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Owns a copy of the text, since a string_view need not end in the null that the %s below
    // relies on.
    LogEntry entry{level, std::string(text)};
    std::vector<Sink> sinks;
    {
        // The lock covers only the copying. std::mutex isn't recursive, so a sink that logs or
        // adds or removes sinks would deadlock if it were called with the lock held.
        std::lock_guard lock(state.mutex);
        sinks.reserve(state.sinks.size());
        for (auto& [id, sink] : state.sinks)
            sinks.push_back(sink);
    }
    if (state.echo.load())
        std::fprintf(stderr, "%s%s\n", Prefix(level), entry.text.c_str());
    for (auto& sink : sinks)
        sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Erasing an unknown id does nothing.
    state.sinks.erase(id);
}

void Log::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

LogCapture::LogCapture() {
    // Runs on whichever thread logs, hence the lock. The sink holds this, so the object has to
    // stay at its address.
    sinkId_ = Log::AddSink([this](const LogEntry& entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
}

// Returns a copy, so the caller can go through it while other threads keep logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// Matches the exact level: asking for Warning leaves errors out.
std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (auto& entry : entries_)
        if (entry.level == level)
            lines.push_back(entry.text);
    return lines;
}

// Searches entries of every level; the match is case-sensitive and may sit anywhere in the line.
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (auto& entry : entries_)
        if (entry.text.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (auto& entry : entries_)
        if (entry.level == level && entry.text.find(text) != std::string::npos)
            return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    size_t count = 0;
    for (auto& entry : entries_)
        if (entry.level == level)
            ++count;
    return count;
}

// Drops what was collected so far; the sink stays registered and goes on collecting.
void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
