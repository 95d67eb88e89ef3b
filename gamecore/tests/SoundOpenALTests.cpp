/*
 * Plays music and a short sound through the OpenAL backend and reads gain and pitch back from its
 * sources, so the sound manager's settings are checked where they end up. The backend is installed
 * before the game core starts, so that sources are made on it, and the earlier one is put back at
 * the end.
 */
#include <gtest/gtest.h>

#include "gamecore/tests/GameCoreFixture.h"
#include "platform/interface/OpenALAudioBackend.h"
#include "platform/tests/OpenALProcess.h"

namespace Kiro::Testing {
namespace {

using SoundOnTheMixer = GameCoreTest;

// The mixer itself reports the levels and the music's pitch the manager set.
TEST_F(SoundOnTheMixer, GainAndPitchReachTheSources) {
    PlatformTesting::InOwnProcess("null", [this] {
        Platform::OpenALAudioBackend mixer;
        ASSERT_FALSE(mixer.IsSilent());
        Platform::IAudioBackend* fake = Platform::SetAudio(&mixer);
        StartGameCore();
        const GameCore::SoundKiroMgr_Custom& half = Half();
        EXPECT_FLOAT_EQ(half.BGMAudioSourceOdd->Source().OutputGain(), 0.125f);
        EXPECT_FLOAT_EQ(half.BGMAudioSourceEven->Source().OutputGain(), 0.0f);

        Sound().Play_BGM(Clip("Main", 30));
        // Plays at most 200 frames while the music changes; the limit keeps a change that never
        // completes from hanging the test.
        for (int frame = 0; frame < 200 && !half.IsChangeBGMComplete(); ++frame) Step();
        Platform::IAudioSource& music = half.CurrentBGMSource()->Source();
        EXPECT_TRUE(music.IsPlaying());
        EXPECT_FLOAT_EQ(music.OutputGain(), 0.125f);
        EXPECT_FLOAT_EQ(music.OutputPitch(), 1.0f);

        // The music quickens and rises with the play speed, and is back at 1 for the next music.
        Sound().SetBGMSpeed(1.0609f);
        EXPECT_FLOAT_EQ(music.OutputPitch(), 1.0609f);
        Sound().SetMute(0, true);
        EXPECT_FLOAT_EQ(music.OutputGain(), 0.0f);
        Sound().SetMute(0, false);
        Sound().SetVolume(0, 1.0f);
        EXPECT_FLOAT_EQ(music.OutputGain(), 0.5f);

        Sound().Play_ShortSound(Clip("Tap", 1));
        EXPECT_TRUE(half.SFXSoundInfos[0].IsPlaying());
        EXPECT_FLOAT_EQ(half.SFXSoundInfos[0].AudioSource->Source().OutputGain(), 0.5f);

        Sound().Play_BGM(Clip("Play", 30));
        EXPECT_FLOAT_EQ(half.CurrentBGMSource()->Source().OutputPitch(), 1.0f);
        // The scene goes first, while the backend its sources came from is still alive and
        // installed; `mixer` is a local that dies with this lambda.
        Scene.DestroyAllImmediate();
        Platform::SetAudio(fake);
    });
}

}  // namespace
}  // namespace Kiro::Testing
