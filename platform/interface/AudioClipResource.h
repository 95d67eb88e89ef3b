#pragma once

#include <memory>
#include <string>

#include "platform/interface/AudioClip.h"
#include "platform/interface/Resource.h"

namespace Platform {

class ResourceLoader;

// An audio clip loaded from the resource pack (a .wav file).
class AudioClipResource final : public Resource {
public:
    static constexpr ResourceKind StaticKind = ResourceKind::AudioClip;

    AudioClipResource(std::string path, AudioClipPtr clip)
        : Resource(StaticKind, std::move(path)), _clip(std::move(clip)) {}
    const AudioClipPtr& Clip() const { return _clip; }

private:
    AudioClipPtr _clip;
};

// Lets the loader read audio clips (a file that is no readable WAV loads as nothing).
void InstallAudioClipReader(ResourceLoader& loader);

}  // namespace Platform
