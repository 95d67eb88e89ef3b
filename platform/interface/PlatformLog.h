#pragma once

#include <functional>
#include <string_view>

namespace Platform {

enum class LogSeverity { Error, Warning, Info };

// The runtime's own log. The framework's `Dev` writes here by default, and so
// does the platform layer itself (a guarded exception, a damaged file).
// The default writer prints "[error] ..." / "[warning] ..." / "[info] ..." to stderr.
using LogWriter = std::function<void(LogSeverity, std::string_view)>;

void Log(LogSeverity severity, std::string_view message);
// Installs a writer; returns the previous one. An empty writer restores stderr.
LogWriter SetLogWriter(LogWriter writer);

}  // namespace Platform
