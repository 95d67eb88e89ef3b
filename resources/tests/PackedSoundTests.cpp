// The catalogue's sound rows against the resource pack the build makes: the
// loader hands back real clips.

#include <gtest/gtest.h>

#include "platform/interface/AudioClipResource.h"
#include "platform/interface/ProcessState.h"
#include "platform/interface/ResourceLoader.h"
#include "resources/generated/MiniGameSounds.h"
#include "resources/generated/RPassive.h"
#include "resources/interface/ResourcesAssemblies.h"

using namespace Kiro;
using K::R::MiniGameSounds::BGM;
using K::R::MiniGameSounds::SFX;

TEST(PackedSounds, TheLoadersGiveTheClipsOfThePack) {
    R::RegisterResourcesAssemblies(KiroSystem::AssemblyRegistry::Process());
    Platform::ResourceLoader& loader = Platform::ResourceLoader::Process();
    loader.SetRoot(KIRO_PACK_ROOT);
    Platform::InstallAudioClipReader(loader);

    // Rows no other test of this process asks for: the loaders keep what they load.
    auto music = MiniGameSounds__BGM_Extention::GetSound(BGM::E::Play);
    ASSERT_TRUE(music);
    ASSERT_TRUE(music->Clip());
    EXPECT_GE(music->Clip()->Length(), 8.0f);
    for (SFX::E row : {SFX::E::LevelUp, SFX::E::Throw_Failed, SFX::E::Combo5}) {
        auto sound = MiniGameSounds__SFX_Extention::GetSound(row);
        ASSERT_TRUE(sound && sound->Clip()) << MiniGameSounds__SFX_Extention::ToString(row);
        EXPECT_GT(sound->Clip()->Length(), 0.0f);
    }
    loader.SetReader(Platform::ResourceKind::AudioClip, nullptr);
    Platform::ResetProcessState();
}
