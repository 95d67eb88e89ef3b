#pragma once

namespace Kiro::App {

// Implemented by every hand-written half. A half that replaces another (a newer
// build of the same class) first receives the old one's fields and properties
// and is then told here, instead of being given Init again.
class IDynamicCompileCode {
public:
    virtual ~IDynamicCompileCode() = default;
    virtual void OnRuntimeCompiled() = 0;
};

}  // namespace Kiro::App
