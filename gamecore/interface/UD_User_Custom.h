#pragma once

#include <cstdint>
#include <string>

#include "app/interface/CustomHalf.h"
#include "gamecore/interface/UD_User.h"

namespace Kiro::UD {

// The hand-written half of the user record ("Kiro.UD.UD_User_Custom" in
// "GameCoreCustom"). Its one operation was never written.
class UD_User_Custom final : public App::CustomHalf<UD_User, IUD_User_Custom, IUD_UserInner_Custom> {
public:
    // NotImplementedException.
    int32_t Aaa(int32_t b) override;
    std::string SourcePathCustom() const override;
};

}  // namespace Kiro::UD
