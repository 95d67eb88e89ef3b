#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kiro {

enum class LogLevel { Error, Warning, Info };

std::string_view EnumName(LogLevel level);

// Where `Dev` writes. The default sink forwards to the platform log (standard
// error with the level); tests install a capturing sink to read entries back.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class StderrLogSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view message) override;
};

struct LogEntry {
    LogLevel Level;
    std::string Message;
    bool operator==(const LogEntry&) const = default;
};

class CapturingLogSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        Entries.push_back({level, std::string(message)});
    }
    std::vector<LogEntry> Entries;
};

// Installs a sink for as long as the guard lives and restores the previous one after.
class ScopedLogSink {
public:
    explicit ScopedLogSink(ILogSink& sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    ILogSink* _previous;
};

}  // namespace Kiro
