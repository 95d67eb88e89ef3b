#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Kiro::Logic {

// The empty answer of the logic facade's country operations.
struct LogicResult {};

// A generated facade over game rules shared with a server; nothing uses it.
class ILogicCommon_AutoGen {
public:
    virtual ~ILogicCommon_AutoGen() = default;
    virtual int32_t CanNickNameChange(std::string nickName) = 0;
    virtual LogicResult CanChangeCountry(int32_t a) = 0;
    virtual LogicResult UpdateChangeCountry(int32_t a) = 0;
};

namespace Inner {

// What would carry out the facade's rules; nothing derives it.
class ILogicCommonImpl_AutoGen {
public:
    virtual ~ILogicCommonImpl_AutoGen() = default;
    virtual int32_t CanNickNameChange_Impl(std::string nickName) = 0;
};

// The facade's generated implementation: the nickname rule goes to the rules
// object (NullReferenceException without one); the country operations were
// never written (NotImplementedException).
class LogicCommon_AutoGen final : public ILogicCommon_AutoGen {
public:
    explicit LogicCommon_AutoGen(ILogicCommonImpl_AutoGen* logic = nullptr) : _logic(logic) {}

    int32_t CanNickNameChange(std::string nickName) override;
    LogicResult CanChangeCountry(int32_t a) override;
    LogicResult UpdateChangeCountry(int32_t a) override;

private:
    ILogicCommonImpl_AutoGen* _logic;
};

}  // namespace Inner
}  // namespace Kiro::Logic

namespace Kiro::GameCore {
void ResetProcessState();
}

namespace Kiro::SS {

// The holder of the logic facade; nothing sets it.
class Logic {
public:
    Logic() = delete;

    static std::unique_ptr<::Kiro::Logic::ILogicCommon_AutoGen> Common;

private:
    friend void ::Kiro::GameCore::ResetProcessState();
    static void Reset();
};

}  // namespace Kiro::SS
