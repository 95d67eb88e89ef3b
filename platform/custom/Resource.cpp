/*
 * Gives each resource kind a fixed name, which the resource loader puts into its log messages.
 */
#include "platform/interface/Resource.h"

namespace Platform {

std::string_view EnumName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Template:
            return "Template";
        case ResourceKind::Json:
            return "Json";
        case ResourceKind::Texture:
            return "Texture";
        case ResourceKind::Sprite:
            return "Sprite";
        case ResourceKind::AudioClip:
            return "AudioClip";
        case ResourceKind::Font:
            return "Font";
        case ResourceKind::Material:
            return "Material";
        case ResourceKind::AnimationClip:
            return "AnimationClip";
        case ResourceKind::AnimatorController:
            return "AnimatorController";
    }
    // Reached by a value that matches no case, such as one cast from an out-of-range integer.
    return "Unknown";
}

}  // namespace Platform
