/*
 * Runs the start-up installers for widgets, animation and audio clips; the clip reader goes to the
 * process's own resource loader.
 */
#include "platform/interface/PlatformInstall.h"

#include "platform/interface/AnimationSupport.h"
#include "platform/interface/AudioClipResource.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/WidgetSupport.h"

namespace Platform {

void InstallPlatform() {
    InstallWidgets();
    InstallAnimation();
    InstallAudioClipReader(ResourceLoader::Process());
}

}  // namespace Platform
