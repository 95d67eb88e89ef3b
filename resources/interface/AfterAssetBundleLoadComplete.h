#pragma once

#include <cstdint>
#include <functional>

namespace Kiro::R {

// Something that takes callbacks to run once the resource bundle with the
// given 32-bit name hash has loaded. Resources come from the packaged pack and
// no bundle is ever loaded, so nothing calls Registe and no callback runs.
class AfterAssetBundleLoadComplete {
public:
    virtual ~AfterAssetBundleLoadComplete() = default;

    virtual void Registe(int32_t assetBundleRHash, std::function<void()> action) = 0;
};

}  // namespace Kiro::R
