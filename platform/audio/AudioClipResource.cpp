/*
 * Teaches a resource loader to read audio clips: the WAV file is loaded into a clip and wrapped
 * under its resource path, and a failed load gives null.
 */
#include "platform/interface/AudioClipResource.h"

#include "platform/interface/ResourceLoader.h"

namespace Platform {

void InstallAudioClipReader(ResourceLoader& loader) {
    loader.SetReader(
        ResourceKind::AudioClip,
        [](const std::string& path, const std::filesystem::path& file) -> std::shared_ptr<Resource> {
            AudioClipPtr clip = AudioClip::LoadWav(file.string());
            if (!clip) return nullptr;
            return std::make_shared<AudioClipResource>(path, std::move(clip));
        });
}

}  // namespace Platform
