/*
 * Brings up the view layer in a fixed order: static ids, screen metrics, the main view objects,
 * the effect spawner, and last the flag that says initialisation has run. InfoInit compares the
 * design resolution with the real screen, frames the main camera on the design canvas and derives
 * the effect scale from the camera size.
 */
#include "view/interface/ViewInit.h"

#include <exception>
#include <memory>

#include "base/interface/Dev.h"
#include "platform/interface/SceneCamera.h"
#include "platform/interface/Trace.h"
#include "view/interface/InfoSystem.h"
#include "view/interface/SSView.h"
#include "view/interface/SpriteEffectSpawn_AutoGen.h"
#include "view/interface/ViewGroupId.h"
#include "view/interface/ViewSpriteEffect.h"
#include "view/interface/ViewView.h"
#include "view/interface/ViewViewGroup.h"

namespace Kiro::SS::Inner::Init {
namespace {

// What a creator returned, with a failure of the component's creation step passed on.
template <class X>
X* Made(X* made) {
    // A null result is logged and still returned, so the remaining steps of Init go on.
    if (made == nullptr)
        Dev::LogError("ViewInit: " + std::string(X::Split.FullName) +
                      " could not be found or made; SS::View stays without it.");
    return made;
}

}  // namespace

void ViewInit::InfoInit() {
    SS::View::Info = std::make_unique<::Kiro::View::InfoSystem>();
    ::Kiro::View::InfoSystem& info = *SS::View::Info;
    const ::Kiro::View::ScreenPixels screen = ::Kiro::View::CurrentScreenPixels();
    const float width = static_cast<float>(info.ResolutionWidth);
    const float height = static_cast<float>(info.ResolutionHeight);
    const float w = static_cast<float>(screen.Width);
    const float h = static_cast<float>(screen.Height);
    // True when the screen is wider in proportion than the design. Otherwise the screen height is
    // converted to design units: a 1080x1920 design on a 1440x3200 screen gives 1080 / 1440 * 3200
    // = 2400, so ScreenScale is 1920 / 2400 = 0.8.
    info.IsVerticalBigRate = width / height < w / h;
    if (!info.IsVerticalBigRate) info.ScreenScale = height / ((width / w) * h);

    float size = height * 0.5f;
    // In the same example the half height 960 becomes 960 / 0.8 = 1200, which keeps the full
    // design width in view.
    if (!info.IsVerticalBigRate) size /= info.ScreenScale;
    if (Platform::SceneCamera* camera = Platform::SceneCamera::Main()) {
        Platform::RectTransform& transform = camera->Transform();
        const Platform::Vector3 at = transform.LocalPosition();
        transform.SetLocalPosition({width * 0.5f, height * 0.5f, at.Z});
        camera->SetOrthographicSize(size);
        // Read back so that the effect scale follows the size the camera really holds; without a
        // camera the computed size is used.
        size = camera->OrthographicSize();
    } else {
        Dev::LogError("ViewInit: the scene has no main camera to frame on the design canvas.");
    }
    info.EffectScale = size / 6.0f;
    info.EffectScaleVector3 = {info.EffectScale, info.EffectScale, info.EffectScale};
}

void ViewInit::Init() {
    ::Kiro::View::ViewGroupId::StaticInit();
    InfoInit();
    SS::View::View_ = Made(::Kiro::View::ViewViewCreator::GetOrCreate());
    SS::View::ViewGroup = Made(::Kiro::View::ViewViewGroupCreator::GetOrCreate());
    SS::SpriteEffect::Spawn = std::make_shared<::Kiro::View::SpriteEffectSpawn_AutoGen>();
    SS::Inner::View::ViewSpriteEffect = Made(::Kiro::View::ViewSpriteEffectCreator::GetOrCreate());
    // Set last, so it turns true only after the assignments above have run; it does not promise
    // that each of them is non-null.
    SS::Inner::View::IsViewInit = true;
    Platform::TraceEvent("view-init");
}

}  // namespace Kiro::SS::Inner::Init
