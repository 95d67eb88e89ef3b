/*
 * Sends log messages to one replaceable writer for the whole process, by default stderr.
 */
#include "platform/interface/PlatformLog.h"

#include <cstdio>

namespace Platform {
namespace {

void WriteToStderr(LogSeverity severity, std::string_view message) {
    const char* tag = severity == LogSeverity::Error     ? "error"
                      : severity == LogSeverity::Warning ? "warning"
                                                         : "info";
    // The length is passed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

LogWriter& Writer() {
    static LogWriter writer = WriteToStderr;
    return writer;
}

}  // namespace

void Log(LogSeverity severity, std::string_view message) {
    Writer()(severity, message);
}

LogWriter SetLogWriter(LogWriter writer) {
    LogWriter previous = std::move(Writer());
    // An empty writer brings back stderr, so Log has something to call.
    Writer() = writer ? std::move(writer) : LogWriter(WriteToStderr);
    return previous;
}

}  // namespace Platform
