#pragma once

namespace Kiro::SS::Inner::Init {

// The resource catalogue's start step. It has nothing to do: every catalogue
// table binds itself at its first lookup and makes its loader's cache at its
// first load, and nothing is preloaded.
class RInit {
public:
    RInit() = delete;

    // Safe to call any number of times; changes nothing.
    static void Init();
};

}  // namespace Kiro::SS::Inner::Init
