/*
 * Holds the shared logic pointer, which is null after Reset until another object is assigned, and
 * the entry points of the generated logic class. The nickname check needs _logic and throws
 * NullReferenceException without it; the two country calls throw whatever their argument.
 */
#include "gamecore/interface/LogicCommon_AutoGen.h"

#include "base/interface/Exceptions.h"

namespace Kiro {

std::unique_ptr<Logic::ILogicCommon_AutoGen> SS::Logic::Common;
void SS::Logic::Reset() {
    Common.reset();
}

namespace Logic::Inner {

int32_t LogicCommon_AutoGen::CanNickNameChange(std::string nickName) {
    if (_logic == nullptr)
        throw NullReferenceException("Object reference not set to an instance of an object.");
    return _logic->CanNickNameChange_Impl(std::move(nickName));
}

LogicResult LogicCommon_AutoGen::CanChangeCountry(int32_t a) {
    (void)a;
    throw NotImplementedException("The method or operation is not implemented.");
}

LogicResult LogicCommon_AutoGen::UpdateChangeCountry(int32_t a) {
    (void)a;
    throw NotImplementedException("The method or operation is not implemented.");
}

}  // namespace Logic::Inner
}  // namespace Kiro
