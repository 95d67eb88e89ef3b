/*
 * Drives the sound manager frame by frame against a fake audio backend and checks what reaches the
 * audio sources, the preference store and the trace. Music uses two looping sources that swap
 * roles when new music starts: a coroutine lowers the outgoing one while it raises the incoming
 * one. Short sounds share a fixed pool of 30 slots. StartGameCore has to run before Sound() or
 * Half() is used, and a case that starts the layer again calls Restart in between. Sources play at
 * half the stored volume, so the default music volume of 0.25 appears as 0.125.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/interface/KiroCoroutine.h"
#include "app/interface/SplitDetail.h"
#include "base/interface/System.h"
#include "base/interface/Time.h"
#include "gamecore/generated/GameCoreTables.h"
#include "gamecore/tests/GameCoreFixture.h"
#include "platform/interface/AudioClipResource.h"
#include "platform/interface/AudioSource.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/SystemServices.h"

namespace Kiro::Testing {
namespace {

using GameCore::SoundKiroMgr_Custom;
using K::GameCore::SoundType;
using Platform::AudioSource;

// Channel numbers as SetVolume and SetMute take them; they equal the row indexes of SoundType.
constexpr int kBGM = 0;
constexpr int kShortSound = 2;

// The source helpers ask the live manager at each call. A pointer taken from Current() before
// Play_BGM therefore names the outgoing source afterwards, and it must not be used after Restart,
// which destroys the scene.
class SoundTest : public GameCoreTest {
protected:
    // Frames until the music's cross-fade is over; -1 when it is not within `limit`.
    int FadeFrames(float dt = kFrame, int limit = 6000) {
        // The frame runs before the check, so the smallest answer is 1, even when no fade is under
        // way. The default limit of 6000 leaves room for the 5000 frames a fade waits at time
        // scale 0.
        for (int frames = 1; frames <= limit; ++frames) {
            Step(1, dt);
            if (Half().IsChangeBGMComplete()) return frames;
        }
        return -1;
    }
    static float Level(const AudioSource* source) { return source->Volume(); }
    static AudioSource* Current() { return Half().CurrentBGMSource(); }
    static AudioSource* Other() {
        return Half().CurrentBGMIsOdd() ? Half().BGMAudioSourceEven : Half().BGMAudioSourceOdd;
    }
    // Starts count short sounds of a long clip of their own each.
    void FillSlots(int count) {
        // At 100 seconds a clip outlasts the case, so its slot stays busy.
        for (int i = 0; i < count; ++i) Sound().Play_ShortSound(Clip("Busy" + std::to_string(i), 100));
    }

    // Thirty seconds is far longer than a default fade of 81 frames at 60 fps, about 1.35 seconds,
    // so neither clip runs out during one.
    Platform::AudioClipPtr Main = Clip("Main", 30);
    Platform::AudioClipPtr Play = Clip("Play", 30);
};

TEST_F(SoundTest, StartUpMakesEverySourceTheManagerWillHave) {
    StartGameCore();
    // Two music sources, 30 pool slots and four slots with a fixed use make 36.
    EXPECT_EQ(Audio.SourceCount(), 36u);
    std::vector<AudioSource*> sources;
    Sound().Owner().GetComponents(sources);
    EXPECT_EQ(sources.size(), 36u);
    EXPECT_EQ(Sound().Owner().Parent(), SS::Inner::App::BehaviorRoot());
    EXPECT_EQ(Sound().Owner().Name(), "SoundKiroMgr");

    SoundKiroMgr_Custom& half = Half();
    EXPECT_TRUE(half.CurrentBGMIsOdd());
    EXPECT_TRUE(half.IsChangeBGMComplete());
    EXPECT_TRUE(half.BGMAudioSourceOdd->Loop());
    EXPECT_TRUE(half.BGMAudioSourceEven->Loop());
    // The odd source stands at full music level before any music plays. The first Play_BGM
    // therefore takes as long as any other default fade, with the even source coming in.
    EXPECT_FLOAT_EQ(Level(half.BGMAudioSourceOdd), 0.125f);
    EXPECT_FLOAT_EQ(Level(half.BGMAudioSourceEven), 0.0f);
    ASSERT_EQ(half.SFXSoundInfos.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(half.SFXSoundInfos[i].Index, i);
        EXPECT_EQ(half.SFXSoundInfos[i].SoundType, SoundType::E::ShortSound);
        EXPECT_EQ(half.SFXSoundInfos[i].AudioClip, nullptr);
    }
    // The slots with a fixed use carry on the numbering after the pool's 0 to 29.
    const struct {
        const GameCore::SoundInfo& Slot;
        int Index;
        SoundType::E Type;
    } named[] = {{half.ButtonEnableAudioSoundInfo, 30, SoundType::E::ShortSound},
                 {half.ButtonDisableAudioSoundInfo, 31, SoundType::E::ShortSound},
                 {half.ConversationAudioSoundInfo, 32, SoundType::E::Conversation},
                 {half.SparkfallAudioSoundInfo, 33, SoundType::E::Sparkfall}};
    for (const auto& slot : named) {
        EXPECT_EQ(slot.Slot.Index, slot.Index);
        EXPECT_EQ(slot.Slot.SoundType, slot.Type);
        EXPECT_NE(slot.Slot.AudioSource, nullptr);
    }

    // Reads only: nothing is written at start.
    EXPECT_EQ(Store.TakeWrites(), std::vector<std::string>{});
    EXPECT_EQ(Sound().Validity(App::ValidMode::Check), App::ValidResult::Success);
    EXPECT_EQ(
        App::SplitDetail::MissingBasesText(GameCore::SoundKiroMgr::Split.CustomClassName(), "SoundKiroMgr"),
        "Kiro.GameCore.SoundKiroMgr_Custom은 ISoundKiroMgrCustom, IDynamicCompileCode를 를 상속 받아야 "
        "한다.");
}

TEST_F(SoundTest, SettingsComeFromTheirKeysWithTheirDefaults) {
    // Mutes follows the channel order given for Volumes; the checks below index both arrays alike.
    struct Case {
        const char* Name;
        Platform::MemoryPreferenceStore::Entries Stored;
        float Volumes[4];  // BGM, Conversation, ShortSound, Sparkfall
        bool Mutes[4];
        bool Vibrate;
    };
    // Flags are stored as text, and the second case shows that letter case and a space around the
    // word do not matter. In the third, a text in place of a number, a number in place of a text
    // and a word that is no boolean each give the default, which for IsVibrate is true.
    const Case cases[] = {
        {"fresh store", {}, {0.25f, 1, 1, 1}, {false, false, false, false}, true},
        {"stored values",
         {{"BGMVolume", 0.5f},
          {"ConversationVolume", 0.1f},
          {"ShortSoundVolume", 0.2f},
          {"SparkfallVolume", 0.3f},
          {"IsBGMMute", std::string("True")},
          {"IsConversationMute", std::string(" true")},
          {"IsShortSoundMute", std::string("TRUE")},
          {"IsSparkfallMute", std::string("True ")},
          {"IsVibrate", std::string("False")}},
         {0.5f, 0.1f, 0.2f, 0.3f},
         {true, true, true, true},
         false},
        {"values of other kinds read as defaults",
         {{"BGMVolume", std::string("0.5")}, {"IsBGMMute", 1}, {"IsVibrate", std::string("no")}},
         {0.25f, 1, 1, 1},
         {false, false, false, false},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Filled before the start, because the manager reads its settings from the store while it
        // starts. Assigning Values directly also leaves the record of writes untouched.
        Store.Values = Platform::MemoryPreferenceStore(c.Stored);
        StartGameCore();
        const GameCore::SoundKiroMgr& sound = Sound();
        EXPECT_EQ(sound.BGMVolume(), c.Volumes[0]);
        EXPECT_EQ(sound.ConversationVolume(), c.Volumes[1]);
        EXPECT_EQ(sound.ShortSoundVolume(), c.Volumes[2]);
        EXPECT_EQ(sound.SparkfallVolume(), c.Volumes[3]);
        EXPECT_EQ(sound.IsBGMMute(), c.Mutes[0]);
        EXPECT_EQ(sound.IsConversationMute(), c.Mutes[1]);
        EXPECT_EQ(sound.IsShortSoundMute(), c.Mutes[2]);
        EXPECT_EQ(sound.IsSparkfallMute(), c.Mutes[3]);
        EXPECT_EQ(sound.IsVibrate(), c.Vibrate);
        EXPECT_FLOAT_EQ(Half().FinalBGMVolume(), c.Volumes[0] * 0.5f);
        EXPECT_FLOAT_EQ(Half().FinalConvVolume(), c.Volumes[1] * 0.5f);
        EXPECT_FLOAT_EQ(Half().FinalSFXVolume(), c.Volumes[2] * 0.5f);
        EXPECT_FLOAT_EQ(Half().FinalStarVolume(), c.Volumes[3] * 0.5f);
        Restart();
    }
}

TEST_F(SoundTest, MusicAndEffectsPlayAtHalfTheirChannelsVolume) {
    StartGameCore();
    Sound().Play_BGM(Main);
    // FadeFrames gives -1 when the fade does not end in time, so this also keeps the case from
    // checking half-faded levels.
    ASSERT_GT(FadeFrames(), 0);
    EXPECT_EQ(Current()->Clip(), Main);
    EXPECT_TRUE(Current()->IsPlaying());
    EXPECT_FLOAT_EQ(Level(Current()), 0.125f);
    EXPECT_FLOAT_EQ(Level(Other()), 0.0f);
    EXPECT_FALSE(Other()->IsPlaying());

    Sound().Play_ShortSound(Play);
    EXPECT_FLOAT_EQ(Level(Half().SFXSoundInfos[0].AudioSource), 0.5f);
    Sound().SetVolume(kShortSound, 0.5f);
    // Slot 0 is still busy with its 30 second clip, so this sound takes slot 1, at 0.5 * 0.5 =
    // 0.25.
    Sound().Play_ShortSound(Main);
    EXPECT_FLOAT_EQ(Level(Half().SFXSoundInfos[1].AudioSource), 0.25f);
    EXPECT_FLOAT_EQ(Level(Half().SFXSoundInfos[0].AudioSource), 0.5f);  // set when it started
}

// The outgoing source loses 0.375 of the stored music volume per second of
// scaled time; the fade ends at the first frame that finds it below 0.001.
TEST_F(SoundTest, AFadeLastsAsLongAsItsVolumeFrameTimeAndTimeScaleMake) {
    struct Case {
        const char* Name;
        float Volume;
        float Dt;
        float TimeScale;
        int Frames;
    };
    // At the defaults a source starts at 0.125 and loses 0.25 * 0.375 / 60 = 0.0015625 a frame: 80
    // steps reach 0 and frame 81 notices. Full volume scales level and step alike, so it also
    // takes 81. At half speed 159 steps leave 0.00078125, already below 0.001, so frame 160 ends
    // it. A frame of 0.5 seconds takes 0.046875, so three steps use up the level and the fourth
    // frame ends the fade.
    const Case cases[] = {
        {"defaults at 60 fps", 0.25f, 1.0f / 60, 1, 81},
        {"defaults at 30 fps", 0.25f, 1.0f / 30, 1, 41},
        {"full volume", 1.0f, 1.0f / 60, 1, 81},
        {"half speed", 0.25f, 1.0f / 60, 0.5f, 160},
        {"double speed", 0.25f, 1.0f / 60, 2, 41},
        {"a long frame", 0.25f, 0.5f, 1, 4},
        {"volume 0 ends at once", 0, 1.0f / 60, 1, 1},
        {"time scale 0 waits 5000 frames", 0.25f, 1.0f / 60, 0, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Store.Values = Platform::MemoryPreferenceStore({{"BGMVolume", c.Volume}});
        StartGameCore();
        SS::System::Time().SetTimeScale(c.TimeScale);
        // Taken before Play_BGM, since Current() names the incoming source from then on.
        AudioSource* first = Current();
        Sound().Play_BGM(Main);
        AudioSource* incoming = Current();
        EXPECT_NE(incoming, first);
        EXPECT_EQ(FadeFrames(c.Dt), c.Frames);
        SS::System::Time().SetTimeScale(1);
        // At scale 0 the levels do not move, so the fade ends by its count of frames and not by
        // the level.
        if (c.TimeScale == 0) {
            // Given up: both stay where they were.
            EXPECT_FLOAT_EQ(Level(first), c.Volume * 0.5f);
            EXPECT_FLOAT_EQ(Level(incoming), 0.0f);
        } else {
            EXPECT_FLOAT_EQ(Level(first), 0.0f);
            // Compared exactly: adding up 80 small steps could leave a rounding error, so a
            // finished fade has to stand on the target itself.
            EXPECT_EQ(Level(incoming), c.Volume * 0.5f);
        }
        EXPECT_TRUE(incoming->IsPlaying());
        Restart();
    }
}

TEST_F(SoundTest, FadesCrossBetweenTheTwoSourcesAndToNoClip) {
    StartGameCore();
    TraceOn();
    Sound().Play_BGM(Main);
    ASSERT_GT(FadeFrames(), 0);
    AudioSource* mainSource = Current();
    Sound().SetBGMSpeed(1.5f);
    EXPECT_FLOAT_EQ(mainSource->Pitch(), 1.5f);

    Sound().Play_BGM(Play);
    AudioSource* playSource = Current();
    EXPECT_NE(playSource, mainSource);
    // A speed belongs to the music it was set for; the incoming source starts at 1 again.
    EXPECT_FLOAT_EQ(playSource->Pitch(), 1.0f);
    // Forty of the 80 steps take 40 * 0.0015625 = 0.0625 from one source and give it to the other.
    // The tolerance of 0.003 is just under two steps.
    Step(40);
    // Half way: one goes down while the other comes up.
    EXPECT_NEAR(Level(mainSource), 0.0625f, 0.003f);
    EXPECT_NEAR(Level(playSource), 0.0625f, 0.003f);
    EXPECT_TRUE(mainSource->IsPlaying());
    ASSERT_GT(FadeFrames(), 0);
    EXPECT_FALSE(mainSource->IsPlaying());
    EXPECT_EQ(Level(playSource), 0.125f);

    // No clip: the music fades out and nothing new starts.
    Sound().Play_BGM(Platform::AudioClipPtr());
    EXPECT_EQ(Current()->Clip(), nullptr);
    EXPECT_FALSE(Current()->IsPlaying());
    ASSERT_GT(FadeFrames(), 0);
    EXPECT_EQ(Audio.PlayingCount(), 0u);
    // A bgm line marks the request and bgm-idle the end of its fade, with none standing for no
    // clip.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"bgm Main", "bgm-idle Main", "bgm-speed 1.5", "bgm Play",
                                                     "bgm-idle Play", "bgm none", "bgm-idle none"}));
}

TEST_F(SoundTest, ASecondMusicDuringAFadeIsAtFullLevelAtOnce) {
    StartGameCore();
    Sound().Play_BGM(Main);
    AudioSource* mainSource = Current();
    Step();
    TraceOn();
    // Play arrives while Main is still fading in. That fade is settled on the spot and no new one
    // begins, so the checks below hold without another frame.
    Sound().Play_BGM(Play);
    AudioSource* playSource = Current();
    EXPECT_TRUE(Half().IsChangeBGMComplete());
    EXPECT_EQ(Level(playSource), 0.125f);
    EXPECT_TRUE(playSource->IsPlaying());
    EXPECT_FALSE(mainSource->IsPlaying());
    EXPECT_EQ(Level(mainSource), 0.0f);
    // The older fade ends at its next frame without touching either source.
    mainSource->SetVolume(0.3f);
    Step(3);
    EXPECT_EQ(Level(mainSource), 0.3f);
    EXPECT_EQ(Level(playSource), 0.125f);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"bgm Play", "bgm-idle Play"}));
}

TEST_F(SoundTest, AFadeOvertakenWithinOneFrameLeavesTheSourcesToTheNewest) {
    StartGameCore();
    Sound().Play_BGM(Main);
    Step(10);
    Sound().Play_BGM(Play);  // completes the first at once
    // The call before left the state complete, so this one fades normally. The first fade's
    // coroutine has had no frame yet in which to notice that it was overtaken; if it still moved
    // the sources, the level would rise by two steps.
    Sound().Play_BGM(Main);  // a new fade of its own
    AudioSource* incoming = Current();
    ASSERT_EQ(Level(incoming), 0.0f);
    Step();
    // One fade's step, not two.
    EXPECT_FLOAT_EQ(Level(incoming), 0.25f * 0.5f * 0.75f * kFrame);
    // One frame is already spent, which leaves 80 of the usual 81.
    EXPECT_EQ(FadeFrames(), 80);
}

TEST_F(SoundTest, MutingTheMusicDuringAFadeMutesTheIncomingSourceOnly) {
    StartGameCore();
    Sound().Play_BGM(Main);
    ASSERT_GT(FadeFrames(), 0);
    AudioSource* mainSource = Current();
    Sound().Play_BGM(Play);
    Step(5);
    Sound().SetMute(kBGM, true);
    EXPECT_TRUE(Current()->Mute());
    EXPECT_FALSE(mainSource->Mute());
    ASSERT_GT(FadeFrames(), 0);
    EXPECT_TRUE(Current()->Mute());
    // The fade runs to its end without lifting the mute, so nothing is heard.
    EXPECT_EQ(Current()->Source().OutputGain(), 0.0f);
    // A new music starts muted on both.
    Sound().Play_BGM(Main);
    // Unlike SetMute, which reached the current source alone, starting music applies the mute flag
    // to both.
    EXPECT_TRUE(Current()->Mute());
    EXPECT_TRUE(Other()->Mute());
}

TEST_F(SoundTest, ShortSoundsPreferAnIdleSlotThatHoldsTheirClip) {
    StartGameCore();
    TraceOn();
    SoundKiroMgr_Custom& half = Half();
    // The ten frames stepped below last about 0.17 seconds, longer than these 0.1 second clips.
    Platform::AudioClipPtr tap = Clip("Tap", 0.1);
    Platform::AudioClipPtr ding = Clip("Ding", 0.1);
    Sound().Play_ShortSound(tap);   // slot 0
    Sound().Play_ShortSound(tap);   // 0 is busy: slot 1
    Sound().Play_ShortSound(ding);  // slot 2
    Step(10);                       // all three are over
    EXPECT_EQ(Audio.PlayingCount(), 0u);
    // Slot 0 is idle too and comes earlier, but it holds Tap: a matching clip counts for more than
    // a lower number.
    Sound().Play_ShortSound(ding);  // the idle slot that holds it: 2
    Sound().Play_ShortSound(tap);   // 0
    Sound().Play_ShortSound(tap);   // 1
    Sound().Play_ShortSound(tap);   // the first idle slot, loaded: 3
    EXPECT_EQ(half.SFXSoundInfos[3].AudioClip, tap);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"sfx Tap 0", "sfx Tap 1", "sfx Ding 2", "sfx Ding 2",
                                                     "sfx Tap 0", "sfx Tap 1", "sfx Tap 3"}));
    EXPECT_GT(half.SFXSoundInfos[3].PlayTime, 0.0f);
    EXPECT_FLOAT_EQ(half.SFXSoundInfos[3].Length(), 0.1f);
    EXPECT_EQ(Audio.SourceCount(), 36u);
}

TEST_F(SoundTest, TheThirtyFirstSoundIsDroppedAndMutingStopsOnlyNewOnes) {
    StartGameCore();
    FillSlots(30);
    EXPECT_EQ(Audio.PlayingCount(), 30u);
    TraceOn();
    // With all 30 slots busy the new sound is given up. It neither cuts off a playing one nor adds
    // a source.
    Sound().Play_ShortSound(Main);
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"sfx-dropped Main"});
    EXPECT_EQ(Audio.PlayingCount(), 30u);
    EXPECT_EQ(Audio.SourceCount(), 36u);

    Restart();
    StartGameCore();
    Sound().Play_ShortSound(Main);
    Sound().SetMute(kShortSound, true);
    EXPECT_TRUE(Half().SFXSoundInfos[0].IsPlaying());
    // The mute flag counts when a sound starts, so slot 1 stays idle while slot 0 sounds on.
    Sound().Play_ShortSound(Play);
    EXPECT_FALSE(Half().SFXSoundInfos[1].IsPlaying());
    EXPECT_EQ(Audio.PlayingCount(), 1u);
}

TEST_F(SoundTest, AMissingShortSoundPlaysASilentSlotOrTheFirstIdleSlotsClip) {
    StartGameCore();
    SoundKiroMgr_Custom& half = Half();
    // This empty pointer picks the overload for catalogue resources; the one further down picks
    // the overload for clips.
    Sound().Play_ShortSound(std::shared_ptr<Platform::AudioClipResource>());
    EXPECT_EQ(Audio.PlayingCount(), 0u);  // slot 0 has no clip: silence
    EXPECT_EQ(half.SFXSoundInfos[0].AudioClip, nullptr);

    // Once every slot holds a clip, the first idle one plays its own again.
    for (int i = 0; i < 30; ++i) Sound().Play_ShortSound(Clip("Short" + std::to_string(i), 0.05));
    Step(10);
    TraceOn();
    Sound().Play_ShortSound(Platform::AudioClipPtr());
    EXPECT_TRUE(half.SFXSoundInfos[0].IsPlaying());
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"sfx Short0 0"});

    // The catalogue's resources play as their clips.
    auto resource = std::make_shared<Platform::AudioClipResource>("R/Sounds/Bell", Clip("Bell"));
    // Slot 0 is playing Short0 again, so Bell goes to slot 1 and replaces the clip held there.
    Sound().Play_ShortSound(resource);
    EXPECT_EQ(half.SFXSoundInfos[1].AudioClip, resource->Clip());
    Sound().Play_BGM(resource);
    EXPECT_EQ(Current()->Clip(), resource->Clip());
}

TEST_F(SoundTest, SettersStoreTheirChannelsKeysOnlyWhenTheValueChanges) {
    StartGameCore();
    Sound().Play_BGM(Main);
    ASSERT_GT(FadeFrames(), 0);
    Store.TakeWrites();
    // Inside this test the name Step means this struct and hides the fixture's Step function.
    struct Step {
        const char* Name;
        std::function<void()> Call;
        std::vector<std::string> Keys;
    };
    // The order matters, because a step that repeats a value relies on an earlier one having set
    // it. Channels -1 and 4 lie outside 0 to 3 and are ignored. SaveAtDisk writes all eight
    // channel keys, changed or not, each volume before its mute, and leaves IsVibrate out.
    const Step steps[] = {
        {"volume", [] { Sound().SetVolume(1, 0.5f); }, {"ConversationVolume"}},
        {"the same volume", [] { Sound().SetVolume(1, 0.5f); }, {}},
        {"the default music volume", [] { Sound().SetVolume(0, 0.25f); }, {}},
        {"no channel", [] { Sound().SetVolume(-1, 0.3f); }, {}},
        {"past the channels", [] { Sound().SetMute(4, true); }, {}},
        {"a mute", [] { Sound().SetMute(2, true); }, {"IsShortSoundMute"}},
        {"the same mute", [] { Sound().SetMute(2, true); }, {}},
        {"sparkfall", [] { Sound().SetVolume(3, 0.1f); }, {"SparkfallVolume"}},
        {"vibration off", [] { Sound().SetVibrate(false); }, {"IsVibrate"}},
        {"vibration off again", [] { Sound().SetVibrate(false); }, {}},
        {"all channels",
         [] { Sound().SaveAtDisk(); },
         {"BGMVolume", "IsBGMMute", "ConversationVolume", "IsConversationMute", "ShortSoundVolume",
          "IsShortSoundMute", "SparkfallVolume", "IsSparkfallMute"}},
    };
    for (const Step& step : steps) {
        step.Call();
        EXPECT_EQ(Store.TakeWrites(), step.Keys) << step.Name;
    }
    EXPECT_EQ(Store.Values.GetString("IsShortSoundMute"), "True");
    EXPECT_EQ(Store.Values.GetString("IsVibrate"), "False");
    EXPECT_EQ(Store.Values.GetFloat("ConversationVolume"), 0.5f);
    // This value comes from SaveAtDisk; setting the volume to its default wrote nothing.
    EXPECT_EQ(Store.Values.GetFloat("BGMVolume"), 0.25f);

    // The music's volume reaches the current source only.
    Sound().SetVolume(kBGM, 0.8f);
    EXPECT_FLOAT_EQ(Level(Current()), 0.4f);
    EXPECT_FLOAT_EQ(Level(Other()), 0.0f);
    Sound().SetMute(kBGM, true);
    EXPECT_TRUE(Current()->Mute());
    EXPECT_FALSE(Other()->Mute());
    // The plain setters change the field alone.
    Store.TakeWrites();
    Sound().SetShortSoundVolume(0.1f);
    Sound().SetIsBGMMute(false);
    EXPECT_EQ(Sound().ShortSoundVolume(), 0.1f);
    EXPECT_TRUE(Current()->Mute());
    EXPECT_EQ(Store.TakeWrites(), std::vector<std::string>{});
}

TEST_F(SoundTest, VibrationFollowsItsFlag) {
    Platform::LocalSystemServices services;
    Platform::ISystemServices* previous = Platform::SetSystemServices(&services);
    StartGameCore();
    Sound().Vibrate();
    Sound().SetVibrate(false);
    Sound().Vibrate();
    Sound().SetVibrate(true);
    Sound().Vibrate();
    // Of the three calls, the one made while the flag was off does not count.
    EXPECT_EQ(services.VibrateCount(), 2);
    // The services object is local to this case, so the earlier pointer has to be put back before
    // it goes.
    Platform::SetSystemServices(previous);
}

TEST_F(SoundTest, TheMusicsPitchIsTheCurrentSourcesUntilTheNextMusic) {
    StartGameCore();
    Sound().Play_BGM(Main);
    struct Case {
        float Speed;
        float Pitch;
    };
    // The last two speeds show the bounds: 100 is held at 10 and 0 at 0.01.
    for (const Case c :
         {Case{1.03f, 1.03f}, Case{1.0609f, 1.0609f}, Case{0.5f, 0.5f}, Case{100, 10}, Case{0, 0.01f}}) {
        Sound().SetBGMSpeed(c.Speed);
        EXPECT_FLOAT_EQ(Current()->Pitch(), c.Pitch) << c.Speed;
        EXPECT_FLOAT_EQ(Other()->Pitch(), 1.0f);
    }
    // A higher pitch plays the clip through faster.
    Sound().SetBGMSpeed(2);
    const float before = Current()->Source().Time();
    // Thirty frames are half a second, which at pitch 2 moves the clip on by 1.0 second.
    Step(30);
    EXPECT_NEAR(Current()->Source().Time() - before, 1.0f, 0.02f);
    Sound().Play_BGM(Play);
    EXPECT_FLOAT_EQ(Current()->Pitch(), 1.0f);
}

TEST_F(SoundTest, AManagerThatGoesTakesItsHandlerAndEndsItsFade) {
    // Counted first, so the case depends on the difference and not on how many handlers the
    // backend already has.
    const size_t before = Audio.ConfigurationChangedHandlerCount();
    StartGameCore();
    EXPECT_EQ(Audio.ConfigurationChangedHandlerCount(), before + 1);
    Audio.NotifyConfigurationChanged(true);  // logged, nothing else
    Sound().Play_BGM(Main);
    Step(5);
    // Taken while the fade is running; after the manager goes, exactly one routine fewer may be
    // left.
    const size_t routines = Platform::Routines().RunningCount();
    TraceOn();
    Scene.Destroy(&Sound().Owner());
    Step(3);
    EXPECT_EQ(Audio.ConfigurationChangedHandlerCount(), before);
    EXPECT_EQ(Audio.SourceCount(), 0u);
    EXPECT_EQ(Platform::Routines().RunningCount(), routines - 1);
    // An empty trace shows that the fade was cut off: one that ran to its end would have written
    // bgm-idle Main.
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{});
    EXPECT_FALSE(SS::GameCore::Sound);
}

}  // namespace
}  // namespace Kiro::Testing
