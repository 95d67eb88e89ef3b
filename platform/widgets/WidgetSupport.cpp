/*
 * Makes a process able to load and show widgets: it gives the resource loader its readers for four
 * kinds of file, gives the component registry the widget and renderer classes by name, and
 * attaches the scene renderer and the event system to the frame driver. A reader takes a resource
 * path and the file behind it and either returns a finished resource or throws with the reason.
 * The sprite and material readers also get the loader itself, because such a file can refer to
 * other resources by path.
 */
#include "platform/interface/WidgetSupport.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/interface/ComponentRegistry.h"
#include "platform/interface/FontResource.h"
#include "platform/interface/FrameDriver.h"
#include "platform/interface/Material.h"
#include "platform/interface/MeshRenderer.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/SceneCamera.h"
#include "platform/interface/SceneRenderer.h"
#include "platform/interface/SpriteRenderer.h"
#include "platform/interface/SpriteResource.h"
#include "platform/interface/TextMarkup.h"
#include "platform/interface/TextureResource.h"
#include "platform/interface/UIButton.h"
#include "platform/interface/UICanvas.h"
#include "platform/interface/UICanvasGroup.h"
#include "platform/interface/UIEventSystem.h"
#include "platform/interface/UIEventTrigger.h"
#include "platform/interface/UIGradient.h"
#include "platform/interface/UIImage.h"
#include "platform/interface/UIInputField.h"
#include "platform/interface/UIOutline.h"
#include "platform/interface/UIRawImage.h"
#include "platform/interface/UIRectMask.h"
#include "platform/interface/UIScrollRect.h"
#include "platform/interface/UISlider.h"
#include "platform/interface/UIText.h"

namespace Platform {
namespace {

// Malformed JSON makes parse throw, so a broken file fails the same way as one whose contents are
// refused further on.
nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    return nlohmann::json::parse(ResourceLoader::ReadFileText(file));
}

// Builds the material member by member. Both members are optional, so an empty object gives a
// material with its default texture and tint. The first bad member throws and the half-built
// material is dropped, so a caller never gets a partly filled one.
std::shared_ptr<Material> ParseMaterial(const std::string& path, const nlohmann::json& document,
                                        ResourceLoader& loader) {
    if (!document.is_object()) throw std::runtime_error("a material file holds one JSON object");
    auto material = std::make_shared<Material>(path);
    for (const auto& [key, value] : document.items()) {
        if (key == "mainTexture") {
            if (!value.is_string()) throw std::runtime_error("member \"mainTexture\" is not a resource path");
            const std::string texturePath = value.get<std::string>();
            auto texture =
                std::dynamic_pointer_cast<TextureResource>(loader.Load(texturePath, ResourceKind::Texture));
            // The cast gives null both for a failed load and for a resource of another class. A
            // texture resource holding no texture counts as missing too.
            if (!texture || !texture->Value)
                throw std::runtime_error("no texture at \"" + texturePath + "\"");
            material->MainTexture = texture->Value;
        } else if (key == "color") {
            // Starts false so that a value of any other shape, such as a number or an array of
            // two, ends at the throw below.
            bool ok = false;
            if (value.is_string()) {
                ok = ParseMarkupColor(value.get<std::string>(), material->Tint);
            } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
                // Alpha stays 1 when the array has three numbers: [0.5, 0, 0] becomes 0.5, 0, 0,
                // 1.
                float c[4] = {1, 1, 1, 1};
                ok = true;
                for (size_t i = 0; i < value.size(); ++i) {
                    // Once an element fails, ok stays false and no later one is converted. In [1,
                    // "x", 0] the string stops it at index 1, before get could throw a less
                    // helpful error of its own.
                    ok = ok && value[i].is_number();
                    if (ok) c[i] = value[i].get<float>();
                }
                if (ok) material->Tint = {c[0], c[1], c[2], c[3]};
            }
            if (!ok) throw std::runtime_error("member \"color\" is not a colour");
        } else {
            // A misspelled member fails the whole material instead of being silently ignored.
            throw std::runtime_error("unknown member \"" + key + "\"");
        }
    }
    return material;
}

void InstallReaders(ResourceLoader& loader) {
    // The loader logs what a reader throws and gives null.
    loader.SetReader(
        ResourceKind::Texture,
        [](const std::string& path, const std::filesystem::path& file) -> std::shared_ptr<Resource> {
            std::string error;
            auto texture = Texture::Load(file.string(), &error);
            if (!texture) throw std::runtime_error(error);
            return std::make_shared<TextureResource>(path, std::move(texture));
        });
    // The readers live inside the loader, so the loader outlives them.
    ResourceLoader* textures = &loader;
    loader.SetReader(
        ResourceKind::Sprite,
        [textures](const std::string& path, const std::filesystem::path& file) -> std::shared_ptr<Resource> {
            std::string error;
            // ReadJsonFile may throw before Parse runs, while Parse itself reports through error;
            // the throw below brings both to the loader in the same form.
            auto sprite = SpriteResource::Parse(path, ReadJsonFile(file), *textures, error);
            if (!sprite) throw std::runtime_error(error);
            return sprite;
        });
    loader.SetReader(
        ResourceKind::Font,
        [](const std::string& path, const std::filesystem::path& file) -> std::shared_ptr<Resource> {
            std::string error;
            auto font = FontResource::Open(file, error);
            if (!font) throw std::runtime_error(error);
            return std::make_shared<FontResource>(path, std::move(font));
        });
    loader.SetReader(
        ResourceKind::Material,
        [textures](const std::string& path, const std::filesystem::path& file) -> std::shared_ptr<Resource> {
            // Needs no null check, as ParseMaterial either returns a material or throws.
            return ParseMaterial(path, ReadJsonFile(file), *textures);
        });
}

// The strings are the names the classes are registered under and need not match the C++ names:
// UIRectMask goes by RectMask2D and SceneCamera by Camera, while UIGradient keeps its prefix.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Register<UICanvas>("Canvas");
    registry.Register<UICanvasGroup>("CanvasGroup");
    registry.Register<UIRectMask>("RectMask2D");
    registry.Register<UIImage>("Image");
    registry.Register<UIRawImage>("RawImage");
    registry.Register<UIText>("Text");
    registry.Register<UIButton>("Button");
    registry.Register<UIEventTrigger>("EventTrigger");
    registry.Register<UISlider>("Slider");
    registry.Register<UIScrollRect>("ScrollRect");
    registry.Register<UIInputField>("InputField");
    registry.Register<UIGradient>("UIGradient");
    registry.Register<UIShadow>("Shadow");
    registry.Register<UIOutline>("Outline");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SceneCamera>("Camera");
}

}  // namespace

// The renderer and the event system attached here are the process-wide ones, even when the caller
// passes a loader, registry and driver of its own.
void InstallWidgets(ResourceLoader& loader, ComponentRegistry& registry, FrameDriver& driver) {
    InstallReaders(loader);
    RegisterComponents(registry);
    SceneRenderer::Process().Attach(driver);
    UIEventSystem::Process().Attach(driver);
}

void InstallWidgets() {
    InstallWidgets(ResourceLoader::Process(), ComponentRegistry::Process(), FrameDriver::Process());
}

}  // namespace Platform
