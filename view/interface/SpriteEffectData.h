#pragma once

#include <memory>
#include <vector>

#include "platform/interface/MeshRenderer.h"
#include "platform/interface/Quaternion.h"
#include "platform/interface/Ref.h"
#include "platform/interface/Template.h"
#include "platform/interface/Vector3.h"
#include "view/interface/RuntimeData.h"
#include "view/interface/SpriteEffectObject.h"
#include "view/interface/SpriteEffectOption.h"

namespace Kiro::View {

// One flipbook effect kind: its template with the template's placement, and
// its pool, four lists indexed alike by slot number. The pool only grows, up
// to the largest number of the kind's effects playing at once.
struct SpriteEffectData {
    std::shared_ptr<Platform::Template> Raw;
    Platform::Vector3 DefaultScale{1, 1, 1};
    Platform::Quaternion DefaultRotation;
    std::vector<Platform::Ref<SpriteEffectObject>> SpriteEffectObjects;
    // The options of each slot's last spawn.
    std::vector<SpriteEffectOption> Options;
    std::vector<std::unique_ptr<RuntimeData>> SpriteEffectRuntimeDatas;
    std::vector<Platform::Ref<Platform::MeshRenderer>> MeshRenderers;
    // A template that cannot make instances was reported (once per kind).
    bool BrokenTemplateReported = false;
};

}  // namespace Kiro::View
