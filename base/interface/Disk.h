#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/interface/EnumNames.h"

namespace Kiro {

namespace K::KiroSystem {

// Storage roots named by the file operations of `KiroSystem::IO`.
// clang-format off
#define KIRO_IO_FOLDER(X)                                                                             \
    X(None, -1) X(DataFolder, 0) X(StreamAsset, 1) X(EditorUserFolder, 2) X(AssetFolder, 3)           \
    X(ThirdPartyBackUpRoot, 4) X(Disk, 5) X(EditorFolder, 6) X(APKFolder, 7)
// clang-format on
enum class IOFolder : int32_t { KIRO_IO_FOLDER(KIRO_ENUM_MEMBER) };

// The value's own name; the number for one that is none of the values.
std::string_view EnumName(IOFolder folder);

}  // namespace K::KiroSystem

namespace KiroSystem {

// File operations of the framework. Nothing in the game reads or writes files
// through them, so they answer empty and write nothing.
class IO {
public:
    static std::string Folder(K::KiroSystem::IOFolder root);
    static std::string ReadFileSync(K::KiroSystem::IOFolder root, std::string_view path);
    static void WriteFileSync(K::KiroSystem::IOFolder root, std::string_view path, std::string_view contents);

    class Disk;
};

// Typed access to the platform's preference store, the only code that touches
// it. Integers, floats and strings go straight to the store's slots; booleans
// are stored as the texts "True"/"False" and 64-bit integers as decimal text.
// Reads never fail: a missing key, a key of another kind or a malformed text
// gives the caller's default.
class IO::Disk {
public:
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool HasKey(std::string_view key);

    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    // "True"/"False" in any case, blanks around allowed.
    static bool GetBool(std::string_view key, bool defaultValue);
    // A signed decimal integer, optional sign, blanks around allowed; the
    // default also when the value does not fit 64 bits.
    static int64_t GetLong(std::string_view key, int64_t defaultValue);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetLong(std::string_view key, int64_t value);

    // "BgmVolume", "SfxVolume", "VoiceVolume" (defaults 1, 0.7, 0.7) and
    // "BgmMute", "SfxMute", "VoiceMute" (default false).
    static void GetSoundVolume(float& bgmVolume, float& sfxVolume, float& voiceVolume, bool& bgmMute,
                               bool& sfxMute, bool& voiceMute);
    static void SetSoundVolume(float bgmVolume, float sfxVolume, float voiceVolume, bool bgmMute,
                               bool sfxMute, bool voiceMute);
};

}  // namespace KiroSystem
}  // namespace Kiro
