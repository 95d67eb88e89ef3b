/*
 * Puts the process-wide state back to its starting point by resetting the services one after
 * another. Routines stop before the scene's objects are destroyed, and the services those objects
 * may use are reset after them.
 */
#include "platform/interface/ProcessState.h"

#include "platform/custom/ProcessStateParts.h"
#include "platform/interface/DeviceClock.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/Input.h"
#include "platform/interface/LanguageFonts.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/RandomSource.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/Routine.h"
#include "platform/interface/Scene.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/SpriteLookup.h"
#include "platform/interface/TextCache.h"
#include "platform/interface/TextureCache.h"
#include "platform/interface/Trace.h"
#include "platform/interface/UIEventSystem.h"

namespace Platform {

void ResetProcessState() {
    // Routines first: they may still point at objects and services.
    Routines().StopEverything();
    // Active() is asked again after the null is set, so the objects destroyed are those of
    // whatever scene it returns then.
    Scene::SetActive(nullptr);
    Scene::Active().DestroyAllImmediate();

    Frame().Reset();
    Input::Reset();
    FrameDriver::Process().ResetFixedAccumulator();
    FrameDriver::Process().SetApplicationPaused(false);

    SetDeviceClock(nullptr);
    SetPreferences(nullptr);
    // Runs after the store is swapped, so it empties the store that Preferences() returns from now
    // on.
    Preferences().DeleteAll();
    ResetDefaultAudio();
    ClearProcessSeed();
    ResetServices();

    // The flush comes first, while the current output is still set.
    ProcessTrace().Flush();
    ProcessTrace().SetOutput(nullptr);

    ResourceLoader::Process().SetRoot({});
    ResourceLoader::Process().ClearCache();
    TextureCache::Shared().Clear();
    TextCache::Shared().Clear();
    LanguageFonts::Reset();
    SpriteLookup::SetResolver({});

    SceneRenderer::Process().SetTarget(nullptr);
    UIEventSystem::Process().Reset();
}

}  // namespace Platform
