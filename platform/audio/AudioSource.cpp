#include "platform/interface/AudioSource.h"

#include "platform/interface/AudioBackend.h"

namespace Platform {

AudioSource::AudioSource() : _source(Audio().CreateSource()) {}

AudioSource::~AudioSource() = default;

// The memory of a destroyed object goes later; its sound must not go on until then.
void AudioSource::OnDestroy() {
    _source->Stop();
}

}  // namespace Platform
