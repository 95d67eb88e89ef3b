/*
 * Fills a tuning table with the defaults of play through its reference accessors. Values the table
 * held before are overwritten, so calling it again restores the defaults. The flag behind IsInit
 * is set last, after the whole table is written, and it belongs to this object, not to the table.
 */
#include "gamecore/generated/DB_GameData_Passive.h"

namespace Kiro::UD {

void DB_GameData_Passive::GameDataInit(DB_GameData* data) {
    data->_Inner_ChargeTime() = 10;
    data->_Inner_CollectScore() = 50;
    data->_Inner_CriticalScoreMulRate() = 1.5;
    data->_Inner_DecreaseSpeedRate() = 1.05;
    data->_Inner_DecreaseSpeedTermScore() = 15000;
    data->_Inner_DecreaseSpeedTermTime() = 20;
    data->_Inner_DecreaseTime() = 2;
    data->_Inner_FeverChargeCount() = 1;
    data->_Inner_FeverTime() = 5;
    // One unit in the last place above 0.95, as the table was authored.
    data->_Inner_GaugeSizeDecrease() = 0.9500000000000001;
    data->_Inner_GaugeSpeedIncrease() = 1.03;
    data->_Inner_HPRecovery_Combo() = 2;
    data->_Inner_HPRecovery_Potion() = 5;
    data->_Inner_ItemTime() = 10;
    data->_Inner_MaxFeverGauge() = 30;
    data->_Inner_MaxPlayTime() = 30;
    data->_Inner_MaxSizeLevel() = 15;
    data->_Inner_PotionScore() = 1000;
    _isGameDataInit = true;
}

}  // namespace Kiro::UD
