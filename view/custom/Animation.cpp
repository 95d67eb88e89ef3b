/*
 * Passes named parameters on to the platform animator, waits for the end of a clip and loads the
 * stored controller and clip data from template properties. Each parameter call asks Animator()
 * afresh and copes with there being none. The loaded clip infos are kept in a list on the object,
 * and loading reports and skips bad entries instead of giving up.
 */
#include "view/interface/Animation.h"

#include "app/interface/App.h"
#include "app/interface/AppProcess.h"
#include "platform/interface/JsonNumbers.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/TemplateProperties.h"

namespace Kiro::View::Animation {

void Animation::SetFloat(std::string_view valueName, float value) {
    // Without an animator the value is dropped, not kept for later.
    if (Platform::Animator* animator = Animator()) animator->SetFloat(valueName, value);
}

float Animation::GetFloat(std::string_view valueName) const {
    const Platform::Animator* animator = Animator();
    // A missing animator reads as 0, which a caller cannot tell from a stored 0.
    return animator != nullptr ? animator->GetFloat(valueName) : 0.0f;
}

void Animation::SetBool(std::string_view valueName, bool value) {
    if (Platform::Animator* animator = Animator()) animator->SetBool(valueName, value);
}

bool Animation::GetBool(std::string_view valueName) const {
    const Platform::Animator* animator = Animator();
    return animator != nullptr && animator->GetBool(valueName);
}

void Animation::SetTrigger(std::string_view valueName) {
    if (Platform::Animator* animator = Animator()) animator->SetTrigger(valueName);
}

// The clip is taken by value so that the coroutine keeps its share of it while suspended. A null
// clip ends the routine without any wait.
Platform::Routine Animation::WaitEndAnimationInner(std::shared_ptr<const Platform::AnimationClip> clip,
                                                   float addTime) {
    if (!clip) co_return;
    // A clip of 1.5 seconds with an addTime of 0.25 waits 1.75 seconds; a negative addTime
    // shortens the wait.
    const float seconds = clip->Length() + addTime;
    // The wait goes through the app process when there is one. Otherwise the platform's own wait
    // is used, so the routine also works without a running app.
    if (App::AppProcess* process = SS::App::Process.Get()) {
        co_yield process->WaitSeconds(seconds);
    } else {
        co_yield Platform::WaitSeconds{seconds};
    }
}

void Animation::LoadProperties(const Platform::TemplateProperties& properties) {
    // The present value is handed in as the fallback for each field.
    StoreControllerAssetBundleHash =
        properties.GetInt("StoreControllerAssetBundleHash", StoreControllerAssetBundleHash);
    StoreControllerHash = properties.GetInt("StoreControllerHash", StoreControllerHash);
    StoreControllerName = properties.GetString("StoreControllerName", StoreControllerName);
    // Without the key the list stays as it is. The test also has to come before the lookup by that
    // key below.
    if (!properties.Has("AnimationClipInfos")) return;
    const auto& list = properties.Json()["AnimationClipInfos"];
    if (!list.is_array()) {
        properties.Report("AnimationClipInfos", "is not a list of clip infos");
        return;
    }
    for (const auto& entry : list) {
        AnimationClipInfo info;
        if (!entry.is_object()) {
            properties.Report("AnimationClipInfos", "holds an entry that is not an object");
            // Only this entry is lost; the ones after it are still read.
            continue;
        }
        // The key is tested before it is read because operator[] on a const JSON object is
        // undefined for a missing key. An entry without a usable clip is still added, with its
        // hashes and name.
        if (entry.contains("clip") && entry["clip"].is_string()) {
            info.AnimationClip = Platform::ResourceLoader::Process().Load<Platform::AnimationClip>(
                entry["clip"].get<std::string>());
        }
        if (entry.contains("StoreClipAssetBundleHash"))
            Platform::ReadJsonInt32(entry["StoreClipAssetBundleHash"], info.StoreClipAssetBundleHash);
        if (entry.contains("StoreClipHash"))
            Platform::ReadJsonInt32(entry["StoreClipHash"], info.StoreClipHash);
        if (entry.contains("ClipName") && entry["ClipName"].is_string())
            info.ClipName = entry["ClipName"].get<std::string>();
        AnimationClipInfos.push_back(std::move(info));
    }
}

}  // namespace Kiro::View::Animation
