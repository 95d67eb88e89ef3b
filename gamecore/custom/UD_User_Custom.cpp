/*
 * Pairs a method that throws with one that returns this source file's path, since
 * source_location::current() is evaluated inside its body.
 */
#include "gamecore/interface/UD_User_Custom.h"

#include <source_location>

#include "base/interface/Exceptions.h"

namespace Kiro::UD {

int32_t UD_User_Custom::Aaa(int32_t b) {
    (void)b;
    throw NotImplementedException("The method or operation is not implemented.");
}

std::string UD_User_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

}  // namespace Kiro::UD
