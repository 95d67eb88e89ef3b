#pragma once

#include <string>

namespace Kiro::KiroSystem {
class LoadedAssembly;
}

namespace Kiro::App {

// Implemented by every split component (and the plain objects bound the same
// way): the component can name the source file of its hand-written half and
// bind that half again, from a given assembly or from its layer's own.
class ILoadCustomCode {
public:
    virtual ~ILoadCustomCode() = default;

    // The source file of the hand-written half; empty when there is none.
    virtual std::string SourcePath() = 0;
    // Binds the hand-written half from runtimeCompiledAssembly, or from the
    // layer's hand-written assembly when it is null. A half that is already
    // bound hands its state over to the new one.
    virtual void LoadCustomCode(const KiroSystem::LoadedAssembly* runtimeCompiledAssembly) = 0;
};

}  // namespace Kiro::App
