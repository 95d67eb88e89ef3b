/*
 * Keeps the collected rows and the scroll progress of one list, while the layout settings stay on
 * the component that forwards its calls here. Parts gathers what the shared layout code works on.
 * Rows have to be collected before they can be placed or refilled, and the item count set before a
 * forced refresh.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/interface/CustomHalf.h"
#include "view/interface/ScrollGrowItems.h"

namespace Kiro::View {

// The hand-written half of the scroll list: the rows it has collected and where
// the list stands; the work is ScrollGrowLayout's, on the component's settings.
class ScrollGrowItems_Custom final
    : public App::CustomHalf<ScrollGrowItems, IScrollGrowItems_Custom, IScrollGrowItemsInner_Custom> {
public:
    using App::CustomHalf<ScrollGrowItems, IScrollGrowItems_Custom, IScrollGrowItemsInner_Custom>::Init;

    const std::vector<IScrollGrowItem*>& Childes() override;
    void SetChildes(std::vector<IScrollGrowItem*> childes) override { (void)childes; }
    float LastUpdateScrollPos() const override { return _state.LastUpdateScrollPos; }
    // Stores the number only; neither the rows nor the scroll view move.
    void SetLastUpdateScrollPos(float value) override { _state.LastUpdateScrollPos = value; }
    float NormPos() const override { return _state.NormPos; }
    void SetNormPos(float value) override { _state.NormPos = value; }
    float MoveDif() const override { return _state.MoveDif; }
    void SetMoveDif(float value) override { _state.MoveDif = value; }
    int32_t LastStartDisplayIndex() const override { return _state.LastStartDisplayIndex; }
    void SetLastStartDisplayIndex(int32_t value) override { _state.LastStartDisplayIndex = value; }

    // This declaration alone would hide the base half's Init overloads, hence the
    // using-declaration above.
    void Init() override;
    void ReAcquireAllChildResourceAndForceUpdateIfShowings() override { ForceUpdateIfShowings(); }
    // The action is dropped, never run, so no caller may wait for it.
    void Registe(int32_t assetBundleRHash, std::function<void()> action) override {
        (void)assetBundleRHash;
        (void)action;
    }
    void MoveToTop() override;
    void MoveToBottom() override;
    void MoveToIndex(int32_t index) override;
    void ForceUpdateIfShowings() override;
    void ForceUpdateIfShowing(int32_t index) override;
    void SetContentSizeByItemCount(int32_t itemCount) override;
    bool IsContentsLargeThanViewport() override;
    Platform::Vector2 ScrollItemLocalPosition(int32_t index) override;

    std::string SourcePathCustom() const override;
    void Kiro_Update() override;

private:
    // Being const, it cannot collect rows itself.
    ScrollGrowParts Parts() const;

    // Plain pointers: they neither keep a row alive nor notice its destruction. Empty also means
    // not yet collected.
    std::vector<IScrollGrowItem*> _childes;
    ScrollGrowState _state;
};

}  // namespace Kiro::View
