/*
 * Changes environment variables for the life of an object: the first Set of a name records its old
 * state, and the destructor puts every recorded name back.
 */
#pragma once

#include <stdlib.h>

#include <map>
#include <optional>
#include <string>

namespace PlatformTesting {

// Sets or clears environment variables for a scope and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    // A copy would hold the same saved values and restore them a second time, at the end of its
    // own scope.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    // Null clears the variable.
    void Set(const std::string& name, const char* value) {
        // Later calls for the same name must not overwrite the record, or the destructor would
        // restore a value set by the test.
        if (!_saved.count(name)) {
            const char* old = ::getenv(name.c_str());
            // Copied at once, because the next setenv may invalidate getenv's pointer. The
            // optional keeps "was unset" apart from "was empty".
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
    void Set(const std::string& name, const std::string& value) { Set(name, value.c_str()); }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

}  // namespace PlatformTesting
