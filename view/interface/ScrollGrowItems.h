#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/interface/BehaviourRef.h"
#include "app/interface/PassiveHalf.h"
#include "app/interface/SplitComponent.h"
#include "app/interface/SplitContracts.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"
#include "platform/interface/UIScrollRect.h"
#include "view/interface/IScrollGrowItem.h"
#include "view/interface/ScrollGrowLayout.h"

namespace Kiro::View {

class IViewGroup;
class ScrollGrowItems;

// The abstract base of the scroll list's hand-written half.
class IScrollGrowItems_Custom : public KiroSystem::Object {
public:
    // The rows, collected first when none are and the list's object has children.
    virtual const std::vector<IScrollGrowItem*>& Childes() = 0;
    // Does nothing: the rows are the children of the list's object.
    virtual void SetChildes(std::vector<IScrollGrowItem*> childes) = 0;
    virtual float LastUpdateScrollPos() const = 0;
    virtual void SetLastUpdateScrollPos(float value) = 0;
    virtual float NormPos() const = 0;
    virtual void SetNormPos(float value) = 0;
    virtual float MoveDif() const = 0;
    virtual void SetMoveDif(float value) = 0;
    virtual int32_t LastStartDisplayIndex() const = 0;
    virtual void SetLastStartDisplayIndex(int32_t value) = 0;
    // Collects the rows (one per child of the list's object, in child order) and
    // initialises those that are controls; nothing when they are collected.
    virtual void Init() = 0;
    virtual void ReAcquireAllChildResourceAndForceUpdateIfShowings() = 0;
    // Does nothing: no resource bundle is ever loaded.
    virtual void Registe(int32_t assetBundleRHash, std::function<void()> action) = 0;
    virtual void MoveToTop() = 0;
    virtual void MoveToBottom() = 0;
    virtual void MoveToIndex(int32_t index) = 0;
    virtual void ForceUpdateIfShowings() = 0;
    virtual void ForceUpdateIfShowing(int32_t index) = 0;
    virtual void SetContentSizeByItemCount(int32_t itemCount) = 0;
    virtual bool IsContentsLargeThanViewport() = 0;
    virtual Platform::Vector2 ScrollItemLocalPosition(int32_t index) = 0;
};

class IScrollGrowItemsInner_Custom : public App::IInnerCustom<ScrollGrowItems> {
public:
    virtual void Kiro_Update() = 0;
};

class IScrollGrowItemsPassive : public App::IPassiveHalf<ScrollGrowItems, IScrollGrowItems_Custom> {
public:
    // NotInit until GameDataInit ran, then Success.
    virtual App::ValidResult Validity(ScrollGrowItems* component, App::ValidMode mode) = 0;
};

// A long list of items shown in a scroll view with the small, fixed set of rows
// that are the children of the list's object in its template: as the content
// scrolls, the rows that leave the view move to the items that come into view,
// and the owning screen refills them (IViewGroup::UpdateScrollGrowItem). The
// layout and recycling are ScrollGrowLayout's.
//
// How a screen uses it: its shell calls Init() once at the screen's first
// spawn; to show data the screen calls SetContentSizeByItemCount(count), then
// ForceUpdateIfShowings(), and may call MoveToTop() or MoveToIndex(i).
//
// Template fields: "_contents", "_viewport", "_scrollRect" (object paths: the
// content the scroll view moves, the visible window, the scroll view), "_owner"
// (the object of the screen that fills the rows), "_displayLineCount",
// "_itemCount", "_perLineCount" (ints), "_isAlignCenterScroll",
// "_isLeftRigthScroll" (bools), "_itemSize" ([w, h]), "_leftRightEmptySpace",
// "_topBottomEmptySpace", "_startLeftSpace", "_startTopSpace" (numbers).
//
// Each setting has a getter, a setter Set<Name> and a read-write pair
// _Inner_<Name> through which the hand-written half works. The owner's are
// ViewGroupOwner and SetViewGroupOwner: Owner is the scene object's.
class ScrollGrowItems final
    : public App::SplitComponent<ScrollGrowItems, IScrollGrowItems_Custom, IScrollGrowItemsInner_Custom,
                                 IScrollGrowItemsPassive> {
public:
    static constexpr App::SplitClass Split{"Kiro.View.ScrollGrowItems", App::Layers::View};

    // Joins the update list (priority 0) and may update; DeInit leaves it.
    void InitKiroBehavior() override;
    void DeInitKiroBehavior() override;

    // The generated half's NotInit, else the larger of both halves' results.
    App::ValidResult Validity(App::ValidMode mode);

    void Init() { Forward().Init(); }
    const std::vector<IScrollGrowItem*>& Childes() { return Forward().Childes(); }
    float LastUpdateScrollPos() { return Forward().LastUpdateScrollPos(); }
    float NormPos() { return Forward().NormPos(); }
    float MoveDif() { return Forward().MoveDif(); }
    int32_t LastStartDisplayIndex() { return Forward().LastStartDisplayIndex(); }
    void ReAcquireAllChildResourceAndForceUpdateIfShowings() {
        Forward().ReAcquireAllChildResourceAndForceUpdateIfShowings();
    }
    void Registe(int32_t assetBundleRHash, std::function<void()> action) {
        Forward().Registe(assetBundleRHash, std::move(action));
    }
    void MoveToTop() { Forward().MoveToTop(); }
    void MoveToBottom() { Forward().MoveToBottom(); }
    void MoveToIndex(int32_t index) { Forward().MoveToIndex(index); }
    void ForceUpdateIfShowings() { Forward().ForceUpdateIfShowings(); }
    void ForceUpdateIfShowing(int32_t index) { Forward().ForceUpdateIfShowing(index); }
    void SetContentSizeByItemCount(int32_t itemCount) { Forward().SetContentSizeByItemCount(itemCount); }
    bool IsContentsLargeThanViewport() { return Forward().IsContentsLargeThanViewport(); }
    Platform::Vector2 ScrollItemLocalPosition(int32_t index) {
        return Forward().ScrollItemLocalPosition(index);
    }
    void Kiro_Update();

    // Settings.
    Platform::RectTransform* Contents() const;
    void SetContents(Platform::RectTransform* contents);
    Platform::RectTransform* Viewport() const;
    void SetViewport(Platform::RectTransform* viewport);
    Platform::UIScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    void SetScrollRect(Platform::UIScrollRect* scrollRect) { _scrollRect = scrollRect; }
    IViewGroup* ViewGroupOwner() const;
    void SetViewGroupOwner(IViewGroup* owner);

#define KIRO_SCROLL_SETTING(Type, Name, Field) \
    Type Name() const {                        \
        return _settings.Field;                \
    }                                          \
    void Set##Name(Type value) {               \
        _settings.Field = value;               \
    }                                          \
    Type _Inner_##Name() const {               \
        return _settings.Field;                \
    }                                          \
    void _Inner_##Name(Type value) {           \
        _settings.Field = value;               \
    }
    KIRO_SCROLL_SETTING(int32_t, DisplayLineCount, DisplayLineCount)
    KIRO_SCROLL_SETTING(bool, IsAlignCenterScroll, IsAlignCenterScroll)
    KIRO_SCROLL_SETTING(bool, IsLeftRigthScroll, IsLeftRigthScroll)
    KIRO_SCROLL_SETTING(int32_t, ItemCount, ItemCount)
    KIRO_SCROLL_SETTING(Platform::Vector2, ItemSize, ItemSize)
    KIRO_SCROLL_SETTING(float, LeftRightEmptySpace, LeftRightEmptySpace)
    KIRO_SCROLL_SETTING(int32_t, PerLineCount, PerLineCount)
    KIRO_SCROLL_SETTING(float, StartLeftSpace, StartLeftSpace)
    KIRO_SCROLL_SETTING(float, StartTopSpace, StartTopSpace)
    KIRO_SCROLL_SETTING(float, TopBottomEmptySpace, TopBottomEmptySpace)
#undef KIRO_SCROLL_SETTING
    Platform::RectTransform* _Inner_Contents() const {
        return Contents();
    }
    void _Inner_Contents(Platform::RectTransform* contents) {
        SetContents(contents);
    }
    Platform::RectTransform* _Inner_Viewport() const {
        return Viewport();
    }
    void _Inner_Viewport(Platform::RectTransform* viewport) {
        SetViewport(viewport);
    }
    Platform::UIScrollRect* _Inner_ScrollRect() const {
        return ScrollRect();
    }
    void _Inner_ScrollRect(Platform::UIScrollRect* scrollRect) {
        SetScrollRect(scrollRect);
    }
    IViewGroup* _Inner_Owner() const {
        return ViewGroupOwner();
    }
    void _Inner_Owner(IViewGroup* owner) {
        SetViewGroupOwner(owner);
    }

    // All layout settings at once, for the layout code.
    ScrollGrowSettings& _Inner_Settings() {
        return _settings;
    }

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    Platform::Ref<Platform::GameObject> _contents;
    Platform::Ref<Platform::GameObject> _viewport;
    Platform::Ref<Platform::UIScrollRect> _scrollRect;
    App::BehaviourRef<IViewGroup> _owner;
    ScrollGrowSettings _settings;
};

// The generated half, whose own test answers the component's Validity first.
class ScrollGrowItems_Passive final : public App::PassiveHalf<ScrollGrowItems> {
public:
    App::ValidResult Validity(ScrollGrowItems* component, App::ValidMode mode) override {
        (void)component;
        (void)mode;
        return IsInit() ? App::ValidResult::Success : App::ValidResult::NotInit;
    }
};

}  // namespace Kiro::View
