#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "base/interface/DateTime.h"
#include "base/interface/ProcessState.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/ProcessState.h"

namespace BaseFixture {

inline Kiro::KiroSystem::DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return Kiro::KiroSystem::DateTime(y, mo, d, h, mi, s, Kiro::KiroSystem::DateTimeKind::Utc);
}

// A device clock that stands still at a chosen UTC time and offset, installed
// for one test between two resets of the process state.
class DeviceClockTest : public testing::Test {
protected:
    void SetUp() override {
        Kiro::KiroSystem::ResetProcessState();
        ::Platform::ResetProcessState();
        ::Platform::SetDeviceClock(&_clock);
    }
    void TearDown() override {
        Kiro::KiroSystem::ResetProcessState();
        ::Platform::ResetProcessState();
    }
    void AtOffset(int32_t minutes) { _clock.SetOffsetMinutes(minutes); }
    void At(Kiro::KiroSystem::DateTime utc) { _clock.SetUtcTicks(utc.Ticks()); }

private:
    ::Platform::VirtualDeviceClock _clock;
};

}  // namespace BaseFixture
