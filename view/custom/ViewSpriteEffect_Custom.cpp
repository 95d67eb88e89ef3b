/*
 * Plays frame-by-frame sprite effects from pools, one pool per module and kind. SpawnSpriteEffect
 * loads the kind's template on first use, takes a free slot or adds one, resets its runtime data
 * and enters it in _workingRuntimeData. Kiro_UpdateSpriteEffect then advances the entered runs and
 * calls Finish when one is over, which frees the slot for the next spawn. The working list holds
 * plain pointers into the pools, so the pools must keep their RuntimeData at a fixed address.
 */
#include "view/interface/ViewSpriteEffect_Custom.h"

#include <algorithm>
#include <source_location>

#include "base/interface/Dev.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Scene.h"
#include "view/interface/SpriteEffectHelper_AutoGen.h"
#include "view/interface/ViewMath.h"

namespace Kiro::View {

using Module = K::View::SpriteEffectModule::E;

std::string ViewSpriteEffect_Custom::SourcePathCustom() const {
    return std::source_location::current().file_name();
}

void ViewSpriteEffect_Custom::Init(ViewSpriteEffect* original) {
    CustomHalf::Init(original);
    // Cleared before the pools, because its pointers refer to data that the pools own.
    _workingRuntimeData.clear();
    _spriteEffectDatas.clear();
    // One list per module, so a module's number is its list's position.
    for (Module module : K::View::SpriteEffectModule::Kinds) {
        // Creates a list of empty slots, one per kind; a negative enum end counts as zero kinds.
        _spriteEffectDatas.emplace_back(
            static_cast<size_t>(std::max(0, SpriteEffectHelper_AutoGen::SpriteEffectEnumEnd(module))));
    }
}

// Returns null for an index outside the tables, otherwise the cached data of that kind, loaded on
// the first call.
SpriteEffectData* ViewSpriteEffect_Custom::EnsureLoadSpriteEffectDatas(
    Module spriteEffectModule, int32_t spriteEffectKindIndex, std::string_view spriteEffectKindText) {
    const auto module = static_cast<size_t>(spriteEffectModule);
    if (static_cast<int32_t>(spriteEffectModule) < 0 || module >= _spriteEffectDatas.size()) return nullptr;
    auto& kinds = _spriteEffectDatas[module];
    if (spriteEffectKindIndex < 0 || static_cast<size_t>(spriteEffectKindIndex) >= kinds.size())
        return nullptr;
    std::unique_ptr<SpriteEffectData>& slot = kinds[static_cast<size_t>(spriteEffectKindIndex)];
    if (slot) return slot.get();

    slot = std::make_unique<SpriteEffectData>();
    slot->Raw = SpriteEffectHelper_AutoGen::GetPrefab(spriteEffectModule, spriteEffectKindIndex);
    // The data stays cached without a template, so the lookup and its log line happen once per
    // kind. MakeInstance later refuses such data, and the spawn returns null.
    if (!slot->Raw) {
        Dev::Log(spriteEffectKindText);
        return slot.get();
    }
    const Platform::TemplateNode& root = slot->Raw->Root();
    slot->DefaultScale = root.Scale;
    slot->DefaultRotation = Platform::Quaternion::Euler(root.Rotation);
    return slot.get();
}

// Fills an existing slot with a fresh, inactive copy of the template. The arrays must already
// reach that index; on failure the slot is left untouched.
bool ViewSpriteEffect_Custom::MakeInstance(std::string_view kindText, SpriteEffectData& data, int32_t slot) {
    if (!data.Raw || _behavior == nullptr) return false;
    Platform::GameObject* copy = Platform::Scene::Active().Instantiate(*data.Raw, &_behavior->Owner());
    SpriteEffectObject* effect = copy != nullptr ? copy->GetComponent<SpriteEffectObject>() : nullptr;
    if (effect == nullptr) {
        if (copy != nullptr) Platform::DestroyImmediate(copy);
        // Reported once per kind, since every further spawn of it would fail the same way.
        if (!data.BrokenTemplateReported) {
            data.BrokenTemplateReported = true;
            Dev::LogErrorFormat(
                "{0}: the effect template has no SpriteEffectObject on its root; it is not spawned",
                kindText);
        }
        return false;
    }
    copy->SetName(std::string(kindText) + "_" + std::to_string(slot));
    copy->SetActive(false);
    Platform::MeshRenderer* renderer = copy->GetComponent<Platform::MeshRenderer>();
    // The renderer's own material is made now, so that showing a frame later makes nothing.
    if (renderer != nullptr) renderer->GetMaterial();
    const auto at = static_cast<size_t>(slot);
    data.SpriteEffectObjects[at] = effect;
    data.MeshRenderers[at] = renderer;
    effect->MeshRenderer = renderer;
    return true;
}

// Appends up to count slots and returns the index of the first new one, or -1 if none could be
// made. If a later one fails, those made before it are kept and first is still returned.
int32_t ViewSpriteEffect_Custom::AddNew(std::string_view spriteEffectKindText, SpriteEffectData* data,
                                        int32_t count) {
    if (data == nullptr || count < 1) return -1;
    const auto first = static_cast<int32_t>(data->SpriteEffectObjects.size());
    for (int32_t k = 0; k < count; ++k) {
        // The four arrays share one index, so they grow together here and shrink together on
        // failure. RuntimeData is held by pointer, so growth does not move it and the working list
        // stays valid.
        data->SpriteEffectObjects.emplace_back();
        data->Options.emplace_back();
        data->SpriteEffectRuntimeDatas.push_back(std::make_unique<RuntimeData>());
        data->MeshRenderers.emplace_back();
        if (!MakeInstance(spriteEffectKindText, *data, first + k)) {
            data->SpriteEffectObjects.pop_back();
            data->Options.pop_back();
            data->SpriteEffectRuntimeDatas.pop_back();
            data->MeshRenderers.pop_back();
            return k == 0 ? -1 : first;
        }
    }
    return first;
}

// Returns the effect's object, or null when the kind is unknown or no instance can be made. The
// object is still inactive on return; the update shows it once its first frame is due.
Platform::GameObject* ViewSpriteEffect_Custom::SpawnSpriteEffect(Module spriteEffectModule,
                                                                 int32_t spriteEffectKindIndex,
                                                                 std::string_view spriteEffectKindText,
                                                                 Platform::Vector2 pos,
                                                                 const SpriteEffectOption& option) {
    SpriteEffectData* data =
        EnsureLoadSpriteEffectDatas(spriteEffectModule, spriteEffectKindIndex, spriteEffectKindText);
    if (data == nullptr) return nullptr;

    int32_t slot = -1;
    for (size_t i = 0; i < data->SpriteEffectObjects.size(); ++i) {
        RuntimeData& runtime = *data->SpriteEffectRuntimeDatas[i];
        if (data->SpriteEffectObjects[i]) {
            if (runtime.IsUsing) continue;
        } else {
            // Its instance was destroyed from outside: the slot is free, and gets a new one.
            if (runtime.IsUsing) Finish(runtime);
            if (!MakeInstance(spriteEffectKindText, *data, static_cast<int32_t>(i))) return nullptr;
        }
        slot = static_cast<int32_t>(i);
        break;
    }
    if (slot < 0) slot = AddNew(spriteEffectKindText, data, 1);
    if (slot < 0) return nullptr;

    const auto at = static_cast<size_t>(slot);
    data->Options[at] = option;
    SpriteEffectObject* effect = data->SpriteEffectObjects[at].Get();
    effect->Transform().SetPosition({pos.X, pos.Y, 0});
    effect->Owner().SetActive(false);
    RuntimeData& runtime = *data->SpriteEffectRuntimeDatas[at];
    runtime.Reset(spriteEffectModule, spriteEffectKindIndex, spriteEffectKindText, slot, data->DefaultScale,
                  data->DefaultRotation, option, effect);
    effect->SetFrameSprite(0, 0);

    // Gaps left by Finish are filled before the list grows, so its length follows the peak number
    // of running effects.
    auto empty = std::find(_workingRuntimeData.begin(), _workingRuntimeData.end(), nullptr);
    if (empty != _workingRuntimeData.end()) {
        *empty = &runtime;
    } else {
        _workingRuntimeData.push_back(&runtime);
    }
    return &effect->Owner();
}

// Replaces the entry with null instead of erasing it, so the update loop can call this while
// iterating over the list.
void ViewSpriteEffect_Custom::Finish(RuntimeData& runtime) {
    if (SpriteEffectObject* effect = runtime.SpriteEffectObject.Get()) effect->Owner().SetActive(false);
    runtime.IsUsing = false;
    std::replace(_workingRuntimeData.begin(), _workingRuntimeData.end(), &runtime,
                 static_cast<RuntimeData*>(nullptr));
}

void ViewSpriteEffect_Custom::Kiro_UpdateSpriteEffect() {
    const float step = Platform::Frame().DeltaTime();
    for (RuntimeData*& entry : _workingRuntimeData) {
        if (entry == nullptr) continue;
        RuntimeData& runtime = *entry;
        SpriteEffectObject* effect = runtime.SpriteEffectObject.Get();
        // Nothing to show or to time: an instance destroyed from outside, a
        // template without frames or without a frame time ends its run at once.
        if (effect == nullptr || runtime.FrameLength <= 0 || !(runtime.SpriteChangeTime > 0)) {
            Finish(runtime);
            continue;
        }
        const float elapsed = runtime.FlowTime - runtime.StartTime;
        // A start time still ahead gives frame -1, which keeps a delayed effect hidden.
        const int32_t frame = elapsed < 0 ? -1 : WholePart(elapsed / runtime.SpriteChangeTime);
        if (frame != runtime.DisplayFrameIndex) {
            if (frame >= 0 && runtime.DisplayFrameIndex < 0) effect->Owner().SetActive(true);
            // The loops played are counted from the frame number: elapsed / OneLoopTime
            // is the same in exact arithmetic, but its own rounding could show the
            // first frame once more after the last loop.
            if (frame / runtime.FrameLength < runtime.LoopCount) {
                runtime.DisplayFrameIndex = frame;
                effect->SetFrameSprite(frame, 0);
            } else {
                Finish(runtime);
                continue;
            }
        }
        // Time advances after the frame is chosen, so the first update after a spawn uses the
        // start values set by Reset.
        runtime.FlowTime += step;
    }
}

// Counts the non-null entries, as finished runs leave gaps in the list.
int32_t ViewSpriteEffect_Custom::PlayingCount() const {
    return static_cast<int32_t>(std::count_if(_workingRuntimeData.begin(), _workingRuntimeData.end(),
                                              [](const RuntimeData* r) { return r; }));
}

}  // namespace Kiro::View
