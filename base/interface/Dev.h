#pragma once

#include <string_view>

#include "base/interface/Format.h"
#include "base/interface/LogSink.h"

namespace Kiro {

// The framework's log. Errors, warnings and formatted information lines reach
// the installed sink; `Log`, the assertions and the profiling marks are empty
// and format nothing, so their arguments cost only what the caller built.
class Dev {
public:
    static void LogError(std::string_view message) { Write(LogLevel::Error, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }

    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        WriteFormatted(LogLevel::Error, format, {FormatArg(args)...});
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        WriteFormatted(LogLevel::Warning, format, {FormatArg(args)...});
    }
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        WriteFormatted(LogLevel::Info, format, {FormatArg(args)...});
    }

    static void Log(std::string_view) {}
    static void Assert(bool) {}
    static void Assert(bool, std::string_view) {}
    template <class... Args>
    static void AssertFormat(bool, std::string_view, const Args&...) {}
    static void ProfileBegin(std::string_view, std::string_view, bool) {}
    static void ProfileEnd(std::string_view, std::string_view, bool) {}

    // "{0}\n {1}이 존재 하지 않습니다"
    static void ErrorNotExist(std::string_view text, std::string_view missing);
    // "{0}\n {1} 은 잘못된 형식이다"
    static void ErrorInvalidFormat(std::string_view text, std::string_view appended);

    static ILogSink& Sink();
    // Replaces the sink; returns the previous one. Null restores the default.
    static ILogSink* SetSink(ILogSink* sink);

private:
    static void Write(LogLevel level, std::string_view message);
    static void WriteFormatted(LogLevel level, std::string_view format,
                               std::initializer_list<FormatArg> args);
};

class DevExtention {
public:
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view message) { Dev::LogWarning(message); }
    static void LogError(std::string_view message) { Dev::LogError(message); }
};

}  // namespace Kiro
