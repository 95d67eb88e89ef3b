/*
 * Supplies the generated half of the screen view groups and connects it to the custom half written
 * for each screen. RegisterScreenPassiveHalves adds one factory per screen name to the view
 * assembly, and the ScreenPassive it makes later creates and checks the custom object in
 * LoadCustomCode. Both sides meet by type name only, so the name builders here must agree with the
 * names the types carry.
 */
#include "view/interface/ViewGroupPassive.h"

#include "app/interface/IDynamicCompileCode.h"
#include "app/interface/SplitDetail.h"
#include "base/interface/Assembly.h"

namespace Kiro::View::ViewGroup {

ScreenPassive::ScreenPassive(std::string_view screen) : _shellFullName(ShellFullName(screen)) {}

// For "GameMain" this gives "Kiro.View.ViewGroup.GameMain__VG"; registration appends "_Passive" to
// it.
std::string ScreenPassive::ShellFullName(std::string_view screen) {
    return "Kiro.View.ViewGroup." + std::string(screen) + "__VG";
}

std::string ScreenPassive::CustomBaseName(std::string_view screen) {
    return "Kiro.View.ViewGroup.I" + std::string(screen) + "__VG_Custom";
}

void ScreenPassive::GameDataInit(IViewGroup* original) {
    (void)original;
    _isGameDataInit = true;
}

std::unique_ptr<KiroSystem::Object> ScreenPassive::LoadCustomCode(IViewGroup* original,
                                                                  const KiroSystem::LoadedAssembly* assembly,
                                                                  KiroSystem::Object* customOld) {
    (void)original;
    const App::SplitClass split{_shellFullName, App::Layers::View, false};
    const KiroSystem::LoadedAssembly& from = App::SplitDetail::CustomAssembly(assembly, split);
    const std::string className = split.CustomClassName();
    std::unique_ptr<KiroSystem::Object> made = App::SplitDetail::CreateByName(from, className);

    const std::string_view shell = split.ShortName();
    const std::string_view screen = shell.substr(0, shell.size() - 4);  // without "__VG"
    const KiroSystem::TypeInfo* type = from.FindType(className);
    // Two things are required: the type must implement the screen's own custom base, and the
    // object must be an IDynamicCompileCode. If only the second is lacking, the object is still
    // returned, but without state copied from the old one.
    const bool custom = type != nullptr && type->Implements(CustomBaseName(screen));
    auto* compiled = dynamic_cast<App::IDynamicCompileCode*>(made.get());
    if (!custom || compiled == nullptr) {
        App::SplitDetail::ReportMissingBases(className, shell);
        return custom ? std::move(made) : nullptr;
    }
    // An old object means the code is being replaced at run time. Its state is copied first, so
    // OnRuntimeCompiled already sees the carried-over values.
    if (customOld != nullptr) {
        App::SplitDetail::CopyState(made.get(), customOld);
        compiled->OnRuntimeCompiled();
    }
    return made;
}

void RegisterScreenPassiveHalves(KiroSystem::AssemblyRegistry& registry) {
    KiroSystem::LoadedAssembly& assembly = registry.LoadOnce(std::string(App::Layers::View.Passive));
    for (std::string_view screen : GameScreens) {
        const std::string name = ScreenPassive::ShellFullName(screen) + "_Passive";
        // A name already present is left alone, so registering again adds no duplicates.
        if (assembly.FindType(name) != nullptr) continue;
        // The factory captures a view, not a copy of the text, so the characters behind
        // GameScreens must outlive the registered factories.
        const std::string_view kept = screen;
        assembly.AddType(name,
                         [kept] { return std::unique_ptr<KiroSystem::Object>(new ScreenPassive(kept)); });
    }
}

}  // namespace Kiro::View::ViewGroup
