/*
 * Inner logic of a scroll list: it combines the settings held by its behaviour with its own scroll
 * state and row cache, and lets ScrollGrowLayout do the work. Without a behaviour the calls do
 * nothing or return an empty value. Parts hands over the row cache as it stands, so Init or
 * Childes has to run first; until then the layout sees no rows and fills nothing.
 */
#include "view/interface/ScrollGrowItems_Custom.h"

#include <source_location>

#include "view/interface/IControl.h"

namespace Kiro::View {

std::string ScrollGrowItems_Custom::SourcePathCustom() const {
    // Evaluated in this function, so it names this source file and not the caller's.
    return std::source_location::current().file_name();
}

const std::vector<IScrollGrowItem*>& ScrollGrowItems_Custom::Childes() {
    // Lets callers ask for rows before Init has run. A list that has no children yet stays empty
    // and is tried again next time.
    if (_childes.empty() && _behavior != nullptr && _behavior->Owner().ChildCount() > 0) Init();
    return _childes;
}

void ScrollGrowItems_Custom::Init() {
    if (_behavior == nullptr) return;
    const Platform::GameObject& list = _behavior->Owner();
    // A repeated call ends here, so the row controls are not initialised twice. A list that has
    // lost all its children goes on and ends with an empty cache.
    if (!_childes.empty() && list.ChildCount() > 0) return;
    // The cache is filled before the first row's Init, so a row that asks for Childes from there
    // gets the full list and starts no second pass.
    _childes = ScrollGrowLayout::CollectRows(list);
    for (IScrollGrowItem* row : _childes) {
        // The cast also skips null entries, which stand for children without an item component.
        if (auto* control = dynamic_cast<Contol::IControl*>(row)) control->Init();
    }
}

ScrollGrowParts ScrollGrowItems_Custom::Parts() const {
    if (_behavior == nullptr) return {};
    // Built anew for each call, so changed references take effect at once. The row pointer refers
    // to this object's cache and must not outlive it.
    return {_behavior->_Inner_Contents(), _behavior->_Inner_Viewport(), _behavior->_Inner_Owner(), &_childes};
}

void ScrollGrowItems_Custom::MoveToTop() {
    if (_behavior != nullptr) ScrollGrowLayout::MoveToTop(_behavior->_Inner_Settings(), Parts());
}

void ScrollGrowItems_Custom::MoveToBottom() {
    if (_behavior != nullptr) ScrollGrowLayout::MoveToBottom(_behavior->_Inner_Settings(), Parts());
}

void ScrollGrowItems_Custom::MoveToIndex(int32_t index) {
    if (_behavior != nullptr) ScrollGrowLayout::MoveToIndex(_behavior->_Inner_Settings(), Parts(), index);
}

void ScrollGrowItems_Custom::ForceUpdateIfShowings() {
    if (_behavior != nullptr)
        ScrollGrowLayout::ForceUpdateIfShowings(_behavior->_Inner_Settings(), _state, Parts());
}

void ScrollGrowItems_Custom::ForceUpdateIfShowing(int32_t index) {
    if (_behavior == nullptr) return;
    ScrollGrowLayout::ForceUpdateIfShowing(_behavior->_Inner_Settings(), _state, Parts(), index);
}

void ScrollGrowItems_Custom::SetContentSizeByItemCount(int32_t itemCount) {
    if (_behavior == nullptr) return;
    ScrollGrowLayout::SetContentSize(_behavior->_Inner_Settings(), _state, Parts(), itemCount);
}

bool ScrollGrowItems_Custom::IsContentsLargeThanViewport() {
    return _behavior != nullptr &&
           ScrollGrowLayout::IsContentsLargeThanViewport(_behavior->_Inner_Settings(), Parts());
}

Platform::Vector2 ScrollGrowItems_Custom::ScrollItemLocalPosition(int32_t index) {
    if (_behavior == nullptr) return {};
    return ScrollGrowLayout::ItemLocalPosition(_behavior->_Inner_Settings(), Parts(), index);
}

void ScrollGrowItems_Custom::Kiro_Update() {
    if (_behavior != nullptr) ScrollGrowLayout::Track(_behavior->_Inner_Settings(), _state, Parts());
}

}  // namespace Kiro::View
