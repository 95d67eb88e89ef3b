/*
 * Wires animation into a resource loader and a component registry: readers for clips and animator
 * controllers, both from JSON files, and the Animator component under its name. The parsers report
 * failure as null plus a text, and the readers turn that into an exception carrying the text, so
 * that it reaches the loader. A controller gets its clips through the same loader.
 */
#include "platform/interface/AnimationSupport.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/interface/AnimationClip.h"
#include "platform/interface/Animator.h"
#include "platform/interface/AnimatorController.h"
#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/ResourceLoader.h"

namespace Platform {
namespace {

// Malformed JSON makes parse throw, and the exception passes through the reader to the loader.
nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& file) {
    return nlohmann::ordered_json::parse(ResourceLoader::ReadFileText(file));
}

}  // namespace

void InstallAnimation(ResourceLoader& loader, ComponentRegistry& registry) {
    // The loader logs what a reader throws and gives null.
    loader.SetReader(
        ResourceKind::AnimationClip,
        [](const std::string& path, const std::filesystem::path& file) -> std::shared_ptr<Resource> {
            std::string error;
            std::shared_ptr<AnimationClip> clip = AnimationClip::Parse(path, ReadJsonFile(file), error);
            if (!clip) throw std::runtime_error(error);
            return clip;
        });
    // The reader lives inside the loader, so the loader outlives it.
    ResourceLoader* clips = &loader;
    loader.SetReader(
        ResourceKind::AnimatorController,
        [clips](const std::string& path, const std::filesystem::path& file) -> std::shared_ptr<Resource> {
            // Clip paths named by a controller go through the loader and so to the clip reader set
            // above. That happens when a controller is loaded, not during installation.
            const AnimatorController::ClipSource source = [clips](const std::string& clipPath) {
                return std::shared_ptr<const AnimationClip>(clips->Load<AnimationClip>(clipPath));
            };
            std::string error;
            std::shared_ptr<AnimatorController> controller =
                AnimatorController::Parse(path, ReadJsonFile(file), source, error);
            if (!controller) throw std::runtime_error(error);
            return controller;
        });
    registry.Register<Animator>("Animator");
}

void InstallAnimation() {
    InstallAnimation(ResourceLoader::Process(), ComponentRegistry::Process());
}

}  // namespace Platform
