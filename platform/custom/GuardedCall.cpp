/*
 * Turns an exception caught around a callback into an error line in the log. The overload taking a
 * type builds a "Type.callback" label and passes it to the other one, which writes the line.
 */
#include "platform/interface/GuardedCall.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/interface/PlatformLog.h"

namespace Platform {

std::string TypeDisplayName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must be released with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void ReportGuardedException(std::string_view where, const char* message) noexcept {
    try {
        std::string line = "Exception in ";
        line.append(where);
        line.append(": ");
        line.append(message ? message : "unknown exception");
        Log(LogSeverity::Error, line);
    } catch (...) {
        // The log itself failed (out of memory, a throwing writer): nothing left to tell.
    }
}

void ReportGuardedException(const std::type_info& type, std::string_view callback,
                            const char* message) noexcept {
    // Building the label can itself throw, and an exception leaving a noexcept function would end
    // the program.
    try {
        std::string where = TypeDisplayName(type);
        where.push_back('.');
        where.append(callback);
        ReportGuardedException(where, message);
    } catch (...) {
    }
}

}  // namespace Platform
