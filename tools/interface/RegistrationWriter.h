#pragma once

#include <string>
#include <vector>

#include "tools/interface/TableFeature.h"

namespace Kiro::Tools {

// Writes the registration function of one assembly: an explicit function the
// executable calls at start, which adds every generated class of the assembly
// with its static functions, each under its name and with its exact signature.
// A self-registering global in a static library would be dropped by the linker.
class RegistrationWriter {
public:
    // "RegisterAppPassive", or "RegisterViewPassiveElements" with the suffix "Elements".
    static std::string FunctionName(const std::string& assembly, const std::string& suffix);
    static std::string Header(const std::string& assembly, const std::string& suffix);
    static std::string Source(const std::string& assembly, const std::string& suffix,
                              const std::vector<RegisteredClass>& classes,
                              const std::vector<std::string>& includes);
};

}  // namespace Kiro::Tools
