#pragma once

#include <stdexcept>
#include <string>

namespace Kiro {

// The error kinds the framework raises to its callers. C++ raises none of
// these by itself, so every operation that can fail checks and throws one.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#define KIRO_DECLARE_EXCEPTION(Name, Base) \
    class Name : public Base {             \
    public:                                \
        using Base::Base;                  \
    }

KIRO_DECLARE_EXCEPTION(NullReferenceException, Exception);
KIRO_DECLARE_EXCEPTION(KeyNotFoundException, Exception);
KIRO_DECLARE_EXCEPTION(ArgumentException, Exception);
KIRO_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException);
KIRO_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
KIRO_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception);
KIRO_DECLARE_EXCEPTION(InvalidOperationException, Exception);
KIRO_DECLARE_EXCEPTION(AmbiguousMatchException, Exception);
KIRO_DECLARE_EXCEPTION(InvalidCastException, Exception);
KIRO_DECLARE_EXCEPTION(FormatException, Exception);
KIRO_DECLARE_EXCEPTION(NotSupportedException, Exception);
KIRO_DECLARE_EXCEPTION(NotImplementedException, Exception);
KIRO_DECLARE_EXCEPTION(DuplicateKeyException, ArgumentException);
KIRO_DECLARE_EXCEPTION(InvalidDataException, Exception);
KIRO_DECLARE_EXCEPTION(MissingMethodException, Exception);

#undef KIRO_DECLARE_EXCEPTION

}  // namespace Kiro
