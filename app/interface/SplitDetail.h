#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/interface/SplitClass.h"
#include "base/interface/AssemblyRegistry.h"

// The parts of the three-halves binding that do not depend on the class bound.
namespace Kiro::App::SplitDetail {

// The generated half "<FullName>_Passive" from the layer's generated assembly;
// a missing assembly is logged and fails, a missing class is ArgumentException.
std::unique_ptr<KiroSystem::Object> CreatePassive(const SplitClass& split);
// The assembly a hand-written half comes from: the given one, else the layer's
// (a missing one is logged and fails).
const KiroSystem::LoadedAssembly& CustomAssembly(const KiroSystem::LoadedAssembly* given,
                                                 const SplitClass& split);
// A new object of the class, or ArgumentException when the assembly has no such
// class or cannot make one.
std::unique_ptr<KiroSystem::Object> CreateByName(const KiroSystem::LoadedAssembly& assembly,
                                                 const std::string& className);
// "<className>은 I<shortName>Custom, IDynamicCompileCode를 를 상속 받아야 한다."
std::string MissingBasesText(std::string_view className, std::string_view shortName);
void ReportMissingBases(std::string_view className, std::string_view shortName);
// The four state copies, in their order, the new object receiving.
void CopyState(KiroSystem::Object* receiver, KiroSystem::Object* source);
void ReportCreationFailure(const SplitClass& split, const std::string& objectPath, const char* message);

[[noreturn]] void ThrowNotPassive(const SplitClass& split);
[[noreturn]] void ThrowNoInnerInterface(const SplitClass& split);
[[noreturn]] void ThrowNoCustomHalf(const SplitClass& split);

}  // namespace Kiro::App::SplitDetail
