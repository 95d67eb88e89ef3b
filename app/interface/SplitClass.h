#pragma once

#include <string>
#include <string_view>

namespace Kiro::App {

// The two assemblies of a layer: its generated halves and its hand-written ones.
struct LayerAssemblies {
    std::string_view Passive;
    std::string_view Custom;
};

namespace Layers {
inline constexpr LayerAssemblies App{"AppPassive", "AppCustom"};
inline constexpr LayerAssemblies GameCore{"GameCorePassive", "GameCoreCustom"};
inline constexpr LayerAssemblies View{"ViewPassive", "ViewCustom"};
inline constexpr LayerAssemblies Game{"GamePassive", "GameCustom"};
}  // namespace Layers

// How a split class is bound by name. Every split class declares one:
//     static constexpr SplitClass Split{"Kiro.App.AppDynamicCode", Layers::App};
// Its generated half is "<FullName>_Passive" in the layer's generated assembly,
// its hand-written half "<FullName>_Custom" in the layer's hand-written one.
struct SplitClass {
    std::string_view FullName;
    LayerAssemblies Layer;
    // A new hand-written half bound without a predecessor is given Init. The
    // screens' halves are not: they are set up by their screen instead.
    bool InitOnBind = true;

    // The name without namespace: "AppDynamicCode". It names the component's
    // scene object, its stored template and the interfaces in error texts.
    constexpr std::string_view ShortName() const {
        const size_t dot = FullName.rfind('.');
        return dot == std::string_view::npos ? FullName : FullName.substr(dot + 1);
    }
    std::string PassiveClassName() const { return std::string(FullName) + "_Passive"; }
    std::string CustomClassName() const { return std::string(FullName) + "_Custom"; }
};

}  // namespace Kiro::App
