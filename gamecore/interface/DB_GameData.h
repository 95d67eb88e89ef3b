#pragma once

#include <cstdint>
#include <memory>

#include "app/interface/SplitClass.h"
#include "app/interface/ValidMode.h"
#include "app/interface/ValidResult.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/JsonContract.h"

namespace Kiro::UD {

class DB_GameData;

// The generated half of the tuning table: it writes the defaults.
class IDB_GameDataPassive {
public:
    virtual ~IDB_GameDataPassive() = default;
    virtual void GameDataInit(DB_GameData* data) = 0;
    virtual bool IsInit() const = 0;
};

// The base a hand-written half of the tuning table would derive from; the
// table has none.
class IDB_GameData_Custom : public KiroSystem::Object {};

// The numbers that tune a run of play, read by the play screen throughout a
// run. Made once at start-up with its defaults (held in SS::DB::GameData);
// nothing changes them afterwards. The read-write `_Inner_` accessors are for
// the generated half.
class DB_GameData {
public:
    static constexpr App::SplitClass Split{"Kiro.UD.DB_GameData", App::Layers::GameCore};

    // With every default, written by the generated half.
    DB_GameData();
    // Every value 0; the generated half is not asked.
    explicit DB_GameData(KiroSystem::DontUseExtern);
    ~DB_GameData();
    DB_GameData(const DB_GameData&) = delete;
    DB_GameData& operator=(const DB_GameData&) = delete;

    int32_t ChargeTime() const { return _chargeTime; }
    int32_t CollectScore() const { return _collectScore; }
    double CriticalScoreMulRate() const { return _criticalScoreMulRate; }
    double DecreaseSpeedRate() const { return _decreaseSpeedRate; }
    int32_t DecreaseSpeedTermScore() const { return _decreaseSpeedTermScore; }
    int32_t DecreaseSpeedTermTime() const { return _decreaseSpeedTermTime; }
    int32_t DecreaseTime() const { return _decreaseTime; }
    int32_t FeverChargeCount() const { return _feverChargeCount; }
    int32_t FeverTime() const { return _feverTime; }
    double GaugeSizeDecrease() const { return _gaugeSizeDecrease; }
    double GaugeSpeedIncrease() const { return _gaugeSpeedIncrease; }
    int32_t HPRecovery_Combo() const { return _hPRecovery_Combo; }
    int32_t HPRecovery_Potion() const { return _hPRecovery_Potion; }
    int32_t ItemTime() const { return _itemTime; }
    int32_t MaxFeverGauge() const { return _maxFeverGauge; }
    int32_t MaxPlayTime() const { return _maxPlayTime; }
    int32_t MaxSizeLevel() const { return _maxSizeLevel; }
    int32_t PotionScore() const { return _potionScore; }

    int32_t& _Inner_ChargeTime() { return _chargeTime; }
    int32_t& _Inner_CollectScore() { return _collectScore; }
    double& _Inner_CriticalScoreMulRate() { return _criticalScoreMulRate; }
    double& _Inner_DecreaseSpeedRate() { return _decreaseSpeedRate; }
    int32_t& _Inner_DecreaseSpeedTermScore() { return _decreaseSpeedTermScore; }
    int32_t& _Inner_DecreaseSpeedTermTime() { return _decreaseSpeedTermTime; }
    int32_t& _Inner_DecreaseTime() { return _decreaseTime; }
    int32_t& _Inner_FeverChargeCount() { return _feverChargeCount; }
    int32_t& _Inner_FeverTime() { return _feverTime; }
    double& _Inner_GaugeSizeDecrease() { return _gaugeSizeDecrease; }
    double& _Inner_GaugeSpeedIncrease() { return _gaugeSpeedIncrease; }
    int32_t& _Inner_HPRecovery_Combo() { return _hPRecovery_Combo; }
    int32_t& _Inner_HPRecovery_Potion() { return _hPRecovery_Potion; }
    int32_t& _Inner_ItemTime() { return _itemTime; }
    int32_t& _Inner_MaxFeverGauge() { return _maxFeverGauge; }
    int32_t& _Inner_MaxPlayTime() { return _maxPlayTime; }
    int32_t& _Inner_MaxSizeLevel() { return _maxSizeLevel; }
    int32_t& _Inner_PotionScore() { return _potionScore; }

    App::ValidResult Validity(App::ValidMode mode) const {
        (void)mode;
        return App::ValidResult::Success;
    }

    // The generated half "Kiro.UD.DB_GameData_Passive" of "GameCorePassive", made on first use.
    KiroSystem::Object* PassiveRaw();

private:
    int32_t _chargeTime = 0;
    int32_t _collectScore = 0;
    double _criticalScoreMulRate = 0;
    double _decreaseSpeedRate = 0;
    int32_t _decreaseSpeedTermScore = 0;
    int32_t _decreaseSpeedTermTime = 0;
    int32_t _decreaseTime = 0;
    int32_t _feverChargeCount = 0;
    int32_t _feverTime = 0;
    double _gaugeSizeDecrease = 0;
    double _gaugeSpeedIncrease = 0;
    int32_t _hPRecovery_Combo = 0;
    int32_t _hPRecovery_Potion = 0;
    int32_t _itemTime = 0;
    int32_t _maxFeverGauge = 0;
    int32_t _maxPlayTime = 0;
    int32_t _maxSizeLevel = 0;
    int32_t _potionScore = 0;
    std::unique_ptr<KiroSystem::Object> _passiveRaw;
};

}  // namespace Kiro::UD
