/*
 * Sends log messages through one replaceable sink pointer, which starts at a built-in sink that
 * forwards to the platform log. The Dev functions write to whichever sink is current, and
 * ScopedLogSink swaps in another for its lifetime and puts the previous one back.
 */
#include "base/interface/Dev.h"

#include "platform/interface/PlatformLog.h"

namespace Kiro {
namespace {

StderrLogSink s_defaultSink;
// Not null at any time: SetSink turns null into the default sink, so the writers dereference it
// unchecked.
ILogSink* s_sink = &s_defaultSink;

}  // namespace

std::string_view EnumName(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return "Error";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Info:
            return "Info";
    }
    return "Unknown";
}

void StderrLogSink::Write(LogLevel level, std::string_view message) {
    Platform::Log(level == LogLevel::Error     ? Platform::LogSeverity::Error
                  : level == LogLevel::Warning ? Platform::LogSeverity::Warning
                                               : Platform::LogSeverity::Info,
                  message);
}

ScopedLogSink::ScopedLogSink(ILogSink& sink) : _previous(Dev::SetSink(&sink)) {}
// Nested scopes must end innermost first; otherwise the last to end reinstates a sink whose scope
// is already over.
ScopedLogSink::~ScopedLogSink() {
    Dev::SetSink(_previous);
}

ILogSink& Dev::Sink() {
    return *s_sink;
}

ILogSink* Dev::SetSink(ILogSink* sink) {
    ILogSink* previous = s_sink;
    s_sink = sink ? sink : &s_defaultSink;
    return previous;
}

void Dev::Write(LogLevel level, std::string_view message) {
    s_sink->Write(level, message);
}

void Dev::WriteFormatted(LogLevel level, std::string_view format, std::initializer_list<FormatArg> args) {
    s_sink->Write(level, FormatComposite(format, args));
}

void Dev::ErrorNotExist(std::string_view text, std::string_view missing) {
    WriteFormatted(LogLevel::Error, "{0}\n {1}이 존재 하지 않습니다", {text, missing});
}

void Dev::ErrorInvalidFormat(std::string_view text, std::string_view appended) {
    WriteFormatted(LogLevel::Error, "{0}\n {1} 은 잘못된 형식이다", {text, appended});
}

}  // namespace Kiro
