/*
 * Keeps typed settings in the platform preference store. Strings, 32-bit integers and floats go to
 * the store's own typed calls, while flags and 64-bit integers travel as text through SetString
 * and GetString and are parsed on the way back. Typed reads take a default, used when the store
 * returns no value or when the text does not parse. The sound functions bundle six such settings
 * under fixed keys.
 */
#include "base/interface/Disk.h"

#include <limits>
#include <optional>

#include "platform/interface/PreferenceStore.h"

namespace Kiro {

namespace K::KiroSystem {

KIRO_DEFINE_ENUM_NAME(IOFolder, KIRO_IO_FOLDER)

}  // namespace K::KiroSystem

namespace KiroSystem {
namespace {

// SetBool stores these spellings; changing one would make flags already stored under the old
// spelling read as the default.
constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

// The blanks that may surround a number or a flag: space and \t \n \v \f \r.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Only A to Z are folded, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Has three outcomes, so that a caller can tell a stored False from unreadable text: " TRUE" gives
// true, "false" gives false and "1" gives nothing.
std::optional<bool> ParseBool(std::string_view text) {
    text = TrimBlanks(text);
    if (EqualsIgnoringCase(text, kTrue)) return true;
    if (EqualsIgnoringCase(text, kFalse)) return false;
    return std::nullopt;
}

// Digits only (no group separators, no other scripts' digits), an optional
// sign; the magnitude is gathered unsigned so the most negative value fits.
std::optional<int64_t> ParseLong(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The negative side reaches one further than the positive: 2^63 against 2^63 - 1.
    const uint64_t limit =
        negative ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so magnitude cannot wrap. With the positive limit
        // 9223372036854775807 and magnitude 922337203685477580, a digit 7 passes, since (limit -
        // 7) / 10 equals the magnitude, and a digit 8 fails, since the quotient drops by one.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // Negating in unsigned arithmetic avoids the signed overflow that 2^63 would cause; its
    // wrapped value converts to the lowest int64_t.
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

}  // namespace

std::string IO::Folder(K::KiroSystem::IOFolder) {
    return {};
}

std::string IO::ReadFileSync(K::KiroSystem::IOFolder, std::string_view) {
    return {};
}

void IO::WriteFileSync(K::KiroSystem::IOFolder, std::string_view, std::string_view) {}

void IO::Disk::DeleteKey(std::string_view key) {
    Platform::Preferences().DeleteKey(key);
}

void IO::Disk::DeleteAll() {
    Platform::Preferences().DeleteAll();
}

bool IO::Disk::HasKey(std::string_view key) {
    return Platform::Preferences().HasKey(key);
}

std::string IO::Disk::GetString(std::string_view key, std::string_view defaultValue) {
    if (auto value = Platform::Preferences().GetString(key)) return std::move(*value);
    return std::string(defaultValue);
}

int32_t IO::Disk::GetInt(std::string_view key, int32_t defaultValue) {
    return Platform::Preferences().GetInt(key).value_or(defaultValue);
}

float IO::Disk::GetFloat(std::string_view key, float defaultValue) {
    return Platform::Preferences().GetFloat(key).value_or(defaultValue);
}

bool IO::Disk::GetBool(std::string_view key, bool defaultValue) {
    return ParseBool(GetString(key, "")).value_or(defaultValue);
}

int64_t IO::Disk::GetLong(std::string_view key, int64_t defaultValue) {
    return ParseLong(GetString(key, "")).value_or(defaultValue);
}

void IO::Disk::SetString(std::string_view key, std::string_view value) {
    Platform::Preferences().SetString(key, value);
}

void IO::Disk::SetInt(std::string_view key, int32_t value) {
    Platform::Preferences().SetInt(key, value);
}

void IO::Disk::SetFloat(std::string_view key, float value) {
    Platform::Preferences().SetFloat(key, value);
}

void IO::Disk::SetBool(std::string_view key, bool value) {
    SetString(key, value ? kTrue : kFalse);
}

void IO::Disk::SetLong(std::string_view key, int64_t value) {
    SetString(key, std::to_string(value));
}

void IO::Disk::GetSoundVolume(float& bgmVolume, float& sfxVolume, float& voiceVolume, bool& bgmMute,
                              bool& sfxMute, bool& voiceMute) {
    // The keys must match those in SetSoundVolume, or a saved value is not found again. Each
    // setting falls back to its default independently of the others.
    bgmVolume = GetFloat("BgmVolume", 1.0f);
    sfxVolume = GetFloat("SfxVolume", 0.7f);
    voiceVolume = GetFloat("VoiceVolume", 0.7f);
    bgmMute = GetBool("BgmMute", false);
    sfxMute = GetBool("SfxMute", false);
    voiceMute = GetBool("VoiceMute", false);
}

void IO::Disk::SetSoundVolume(float bgmVolume, float sfxVolume, float voiceVolume, bool bgmMute, bool sfxMute,
                              bool voiceMute) {
    SetFloat("BgmVolume", bgmVolume);
    SetFloat("SfxVolume", sfxVolume);
    SetFloat("VoiceVolume", voiceVolume);
    SetBool("BgmMute", bgmMute);
    SetBool("SfxMute", sfxMute);
    SetBool("VoiceMute", voiceMute);
}

}  // namespace KiroSystem
}  // namespace Kiro
