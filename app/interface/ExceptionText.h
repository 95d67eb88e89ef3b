#pragma once

#include <exception>
#include <string>

namespace Kiro::App {

// The message and stack trace of a caught exception, as the runtime's error
// lines show them. C++ exceptions carry no stack trace, so that part is empty;
// the lines keep their place for it.
struct ExceptionText {
    std::string Message;
    std::string StackTrace;

    static ExceptionText Of(const std::exception_ptr& error) {
        ExceptionText text;
        try {
            if (error) std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text.Message = e.what();
        } catch (...) {
            text.Message = "Unknown exception (not derived from std::exception).";
        }
        return text;
    }
    // Of the exception being handled; call inside a catch block.
    static ExceptionText OfCurrent() { return Of(std::current_exception()); }
};

}  // namespace Kiro::App
