#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/interface/SplitClass.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::View {
class IViewGroup;
}

namespace Kiro::View::ViewGroup {

// The screens of the game, by name S: the shell "<S>__VG", its generated half
// "Kiro.View.ViewGroup.<S>__VG_Passive" and its hand-written half
// "Kiro.View.ViewGroup.<S>__VG_Custom".
inline constexpr std::array<std::string_view, 9> GameScreens = {
    "GameEnd",   "GameMain",  "GameOption",   "GamePopup",  "GameResult",
    "GameStart", "GameTitle", "GameTutorial", "PausePopup",
};

// What a screen's shell asks of its generated half.
class IViewGroupPassive {
public:
    virtual ~IViewGroupPassive() = default;
    virtual void GameDataInit(IViewGroup* original) = 0;
    // The screen's hand-written half, from assembly or else from "ViewCustom";
    // with customOld given, the new half takes over its state and is told
    // OnRuntimeCompiled. A new half is never given Init: the screen's own Init
    // does that on every spawn. Null when the new object does not derive from
    // the screen's custom base.
    virtual std::unique_ptr<KiroSystem::Object> LoadCustomCode(IViewGroup* original,
                                                               const KiroSystem::LoadedAssembly* assembly,
                                                               KiroSystem::Object* customOld) = 0;
    virtual bool IsInit() const = 0;
};

// The generated half of one screen; the nine differ only in the screen's name.
// The hand-written half must derive from "Kiro.View.ViewGroup.I<S>__VG_Custom"
// (its class's registration names it, see RegisterScreenCustomHalf) and
// implement IDynamicCompileCode; otherwise the error
// "Kiro.View.ViewGroup.<S>__VG_Custom은 I<S>__VGCustom, IDynamicCompileCode를 를 상속 받아야 한다."
// is logged.
class ScreenPassive final : public KiroSystem::Object, public IViewGroupPassive {
public:
    explicit ScreenPassive(std::string_view screen);

    void GameDataInit(IViewGroup* original) override;
    std::unique_ptr<KiroSystem::Object> LoadCustomCode(IViewGroup* original,
                                                       const KiroSystem::LoadedAssembly* assembly,
                                                       KiroSystem::Object* customOld) override;
    bool IsInit() const override { return _isGameDataInit; }

    // "Kiro.View.ViewGroup.<S>__VG"
    static std::string ShellFullName(std::string_view screen);
    // "Kiro.View.ViewGroup.I<S>__VG_Custom": the base a hand-written half is tested for.
    static std::string CustomBaseName(std::string_view screen);

private:
    std::string _shellFullName;
    bool _isGameDataInit = false;
};

// Adds the nine screens' generated halves to "ViewPassive", once.
void RegisterScreenPassiveHalves(KiroSystem::AssemblyRegistry& registry);

// Adds the hand-written half of screen S to "ViewCustom", once, with the bases
// the generated half tests for and the members its state copy carries (when
// Half declares DescribeMembers).
template <class Half>
void RegisterScreenCustomHalf(KiroSystem::AssemblyRegistry& registry, std::string_view screen) {
    KiroSystem::LoadedAssembly& assembly = registry.LoadOnce(std::string(App::Layers::View.Custom));
    const std::string name = ScreenPassive::ShellFullName(screen) + "_Custom";
    if (assembly.FindType(name) != nullptr) return;
    KiroSystem::TypeInfo& type = assembly.AddType<Half>(name);
    type.AddBase(ScreenPassive::CustomBaseName(screen)).AddBase("Kiro.App.IDynamicCompileCode");
    if constexpr (requires { Half::DescribeMembers(type); }) Half::DescribeMembers(type);
}

}  // namespace Kiro::View::ViewGroup
