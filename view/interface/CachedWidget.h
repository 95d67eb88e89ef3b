#pragma once

#include <string_view>

#include "platform/interface/Component.h"
#include "platform/interface/GameObject.h"
#include "platform/interface/Ref.h"

namespace Kiro::View::Contol {

namespace ControlDetail {
// "<control> on '<object path>' has no <widget> to drive; its calls do nothing"
void ReportMissingWidget(const Platform::Component& control, std::string_view controlClass,
                         std::string_view widget);
}  // namespace ControlDetail

// A component a control uses on its own object, looked up at its first need and
// kept. While the object has none the lookup is made again at the next need, so
// a widget added later is found; a kept one that is destroyed is looked up anew.
template <class T>
class CachedWidget {
public:
    // The component, or null (quietly: for what an object may or may not carry).
    T* Find(const Platform::Component& control) const {
        if (T* kept = _kept.Get()) return kept;
        T* found = control.Owner().GetComponent<T>();
        _kept = found;
        return found;
    }

    // The widget the control wraps: its absence is a fault of the template,
    // reported once per control, and the calls that need it do nothing.
    T* Require(const Platform::Component& control, std::string_view controlClass,
               std::string_view widget) const {
        T* found = Find(control);
        if (found == nullptr && !_reported) {
            _reported = true;
            ControlDetail::ReportMissingWidget(control, controlClass, widget);
        }
        return found;
    }

private:
    mutable Platform::Ref<T> _kept;
    mutable bool _reported = false;
};

}  // namespace Kiro::View::Contol
