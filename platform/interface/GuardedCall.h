#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Platform {

// The readable C++ name of a type ("Kiro::App::AppKiroMgr").
std::string TypeDisplayName(const std::type_info& type);

// Writes "Exception in <where>: <message>" to the platform log as an error.
// A null message stands for an exception that is not a std::exception.
void ReportGuardedException(std::string_view where, const char* message) noexcept;
// The same, with <where> spelled "<type>.<callback>".
void ReportGuardedException(const std::type_info& type, std::string_view callback,
                            const char* message) noexcept;

// Runs project code the way the runtime does: an exception that escapes is
// caught and logged, and the caller goes on. Returns false when one escaped.
// No cost beyond the call itself when nothing is thrown.
template <class F>
bool GuardedCall(std::string_view where, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ReportGuardedException(where, e.what());
    } catch (...) {
        ReportGuardedException(where, nullptr);
    }
    return false;
}

// For component callbacks: the log names the component's type and the callback.
template <class F>
bool GuardedCall(const std::type_info& type, std::string_view callback, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ReportGuardedException(type, callback, e.what());
    } catch (...) {
        ReportGuardedException(type, callback, nullptr);
    }
    return false;
}

}  // namespace Platform
