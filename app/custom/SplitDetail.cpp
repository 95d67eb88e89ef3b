/*
 * Helpers for components split into a passive and a custom half: they create the halves by class
 * name from their assemblies, copy state from one object to another, and report or throw when a
 * half does not fit. The Throw functions never return, so callers need no path after them.
 */
#include "app/interface/SplitDetail.h"

#include "base/interface/Assembly.h"
#include "base/interface/Dev.h"
#include "base/interface/Exceptions.h"
#include "base/interface/Reflection.h"

namespace Kiro::App::SplitDetail {

std::unique_ptr<KiroSystem::Object> CreatePassive(const SplitClass& split) {
    return CreateByName(KiroSystem::Assembly::FindAssembly(split.Layer.Passive), split.PassiveClassName());
}

// A given assembly takes precedence; null means the one named by the split's layer.
const KiroSystem::LoadedAssembly& CustomAssembly(const KiroSystem::LoadedAssembly* given,
                                                 const SplitClass& split) {
    return given != nullptr ? *given : KiroSystem::Assembly::FindAssembly(split.Layer.Custom);
}

// Never returns null: a class the assembly cannot create ends in an ArgumentException naming both.
std::unique_ptr<KiroSystem::Object> CreateByName(const KiroSystem::LoadedAssembly& assembly,
                                                 const std::string& className) {
    std::unique_ptr<KiroSystem::Object> made = assembly.CreateInstance(className);
    if (!made) {
        throw ArgumentException("Could not create the type '" + className + "' from the assembly '" +
                                assembly.Name() + "'.");
    }
    return made;
}

// For the short name AppBehavior, the Korean text says that the class must inherit from
// IAppBehaviorCustom and IDynamicCompileCode.
std::string MissingBasesText(std::string_view className, std::string_view shortName) {
    std::string text(className);
    text += "은 I";
    text += shortName;
    text += "Custom, IDynamicCompileCode를 를 상속 받아야 한다.";
    return text;
}

void ReportMissingBases(std::string_view className, std::string_view shortName) {
    Dev::LogError(MissingBasesText(className, shortName));
}

// The receiver comes first, the source second. Static members are copied as well as instance ones,
// and properties come after fields, so a property setter runs on a receiver whose fields are
// already filled.
void CopyState(KiroSystem::Object* receiver, KiroSystem::Object* source) {
    KiroSystem::Reflection::CopyFieldInstance(receiver, source);
    KiroSystem::Reflection::CopyFieldStatic(receiver, source);
    KiroSystem::Reflection::CopyPropertyInstance(receiver, source);
    KiroSystem::Reflection::CopyPropertyStatoc(receiver, source);
}

// A null message is allowed and stands for an exception that carries no readable text.
void ReportCreationFailure(const SplitClass& split, const std::string& objectPath, const char* message) {
    Dev::LogErrorFormat("{0} on '{1}': binding its halves failed: {2}", split.FullName, objectPath,
                        message != nullptr ? message : "an exception of unknown kind");
}

void ThrowNotPassive(const SplitClass& split) {
    throw InvalidCastException("'" + split.PassiveClassName() + "' is not the generated half of '" +
                               std::string(split.FullName) + "'.");
}

// For the short name AppBehavior the missing interface is reported as IAppBehaviorInner_Custom.
void ThrowNoInnerInterface(const SplitClass& split) {
    throw InvalidCastException("'" + split.CustomClassName() + "' does not implement I" +
                               std::string(split.ShortName()) + "Inner_Custom.");
}

void ThrowNoCustomHalf(const SplitClass& split) {
    throw NullReferenceException("'" + std::string(split.FullName) + "' has no hand-written half bound.");
}

}  // namespace Kiro::App::SplitDetail
