/*
 * Keeps preferences in memory and mirrors them to one JSON file. The constructor loads the file: a
 * readable one fills _values, an unreadable one is moved aside, and one with some bad entries is
 * copied aside before it is rewritten. Commit leads to Save, which serializes the whole store and
 * replaces the file. Two members carry state between saves: _unsaved makes Commit try again after
 * a failure, and a non-empty _blocked stops writing while the file on disk must be kept.
 */
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/interface/JsonNumbers.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/PreferenceStore.h"
#include "platform/interface/SafeFile.h"

namespace Platform {
namespace {

// Objects with sorted keys: the file lists keys in order, each entry's "kind"
// before its "value", and large files parse without quadratic lookups.
using Json = nlohmann::json;

constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";
// A file mangled throughout would otherwise log one line the size of the file.
constexpr size_t kListedProblems = 5;

// The JSON number for a float: its shortest decimal form when that reads back
// to the same float, else the float's exact value, so reading is always bit-exact.
Json FloatJson(float value) {
    // JSON has no NaN or infinity, so these go out as text that FloatFromJson turns back.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    // For 0.1f the text is "0.1", and the double 0.1 narrows to the same float, so the file shows
    // 0.1 and not 0.10000000149011612.
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    // Compared as bits because == would take -0.0 and 0.0 for the same value.
    if (std::bit_cast<uint32_t>(static_cast<float>(shortest)) == std::bit_cast<uint32_t>(value))
        return shortest;
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
        // Other text is refused, even a quoted "0.5" or a differently cased "NaN".
        return std::nullopt;
    }
    return JsonFiniteFloat(value);
}

// The value of one entry: the written form {"kind": ..., "value": ...}, or the
// bare value a person typing the file would write (1, 0.5, "text"), read as
// the kind it plainly is. Nothing, with the reason, when it is neither.
std::optional<PreferenceValue> EntryValue(const Json& entry, std::string& problem) {
    // Must come before is_number(), which is true for integers as well: a bare 1 becomes an int
    // and 0.5 a float. An integer that JsonInt32 turns down is reported, not retried as a float.
    if (entry.is_number_integer()) {
        if (auto number = JsonInt32(entry)) return *number;
        problem = "is not a 32-bit integer";
    } else if (entry.is_number()) {
        if (auto number = JsonFiniteFloat(entry)) return *number;
        problem = "is not a 32-bit float";
    } else if (entry.is_string()) {
        return entry.get<std::string>();
    } else if (!entry.is_object() || !entry.contains("kind") || !entry.contains("value") ||
               !entry["kind"].is_string()) {
        problem = "is neither a number, a text nor an object with a kind and a value";
    } else {
        // Both members are known to exist here, which operator[] on a const object requires, as it
        // cannot insert a missing key.
        const std::string& kind = entry["kind"].get_ref<const std::string&>();
        const Json& value = entry["value"];
        if (kind == kInt) {
            if (auto number = JsonInt32(value)) return *number;
            problem = "is not a 32-bit integer";
        } else if (kind == kFloat) {
            // Here "inf" is a number, while the same text without a kind is read as a string.
            if (auto number = FloatFromJson(value)) return *number;
            problem = "is not a 32-bit float";
        } else if (kind == kString) {
            if (value.is_string()) return value.get<std::string>();
            problem = "is not a string";
        } else {
            problem = "has the unknown kind \"" + kind + "\"";
        }
    }
    return std::nullopt;
}

void SetWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string path) : _path(std::move(path)) {
    Load();
}

std::string FilePreferenceStore::Serialize(const MemoryPreferenceStore::Entries& entries,
                                           bool* replacedBytes) {
    Json root = Json::object();
    for (const auto& [key, value] : entries) {
        Json entry = Json::object();
        if (const int32_t* number = std::get_if<int32_t>(&value)) {
            entry["kind"] = kInt;
            entry["value"] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            entry["kind"] = kFloat;
            entry["value"] = FloatJson(*real);
        } else {
            entry["kind"] = kString;
            entry["value"] = std::get<std::string>(value);
        }
        root[key] = std::move(entry);
    }
    if (replacedBytes) *replacedBytes = false;
    try {
        // By default dump throws type_error on a key or text that is not valid UTF-8; the catch
        // below then writes the same layout with replacements.
        return root.dump(2) + "\n";
    } catch (const Json::type_error&) {
        // Text that is not UTF-8 cannot be written as JSON; it is saved with
        // U+FFFD in place of the bytes that are not, rather than not at all.
        if (replacedBytes) *replacedBytes = true;
        return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
}

// Three outcomes: nothing when the text as a whole is unusable, entries with an empty why when
// each one was read, and entries with a non-empty why when some were left out. Load chooses by
// this between moving the file and copying it, so why must stay empty on full success.
std::optional<MemoryPreferenceStore::Entries> FilePreferenceStore::Parse(std::string_view text,
                                                                         std::string* why) {
    SetWhy(why, "");
    // The last argument turns exceptions off; bad input, an empty file included, yields a
    // discarded value instead.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        SetWhy(why, "it is not complete, valid JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        SetWhy(why, "it is not a JSON object");
        return std::nullopt;
    }
    MemoryPreferenceStore::Entries entries;
    std::vector<std::string> problems;
    size_t unlisted = 0;
    for (const auto& [key, entry] : root.items()) {
        std::string problem;
        if (std::optional<PreferenceValue> value = EntryValue(entry, problem)) {
            entries.emplace(key, std::move(*value));
        } else if (problems.size() < kListedProblems) {
            problems.push_back("the entry \"" + key + "\" " + problem);
        } else {
            ++unlisted;
        }
    }
    if (!problems.empty() && why) {
        for (const std::string& problem : problems) *why += (why->empty() ? "" : "; ") + problem;
        // Seven bad entries give five descriptions and then "and 2 more".
        if (unlisted > 0) *why += "; and " + std::to_string(unlisted) + " more";
    }
    return entries;
}

void FilePreferenceStore::Load() {
    SafeFile::RemoveStaleTemporaries(_path);
    SafeFile::ReadResult read = SafeFile::Read(_path);
    switch (read.State) {
        case SafeFile::Status::Missing:
            return;
        case SafeFile::Status::NotRegular:
            Refuse(read.Error);
            return;
        case SafeFile::Status::Failed:
            // A file that cannot be read is handled like a damaged one, so that a later save does
            // not overwrite it.
            MoveAside(read.Error);
            return;
        case SafeFile::Status::Done:
            break;
    }
    std::string why;
    std::optional<MemoryPreferenceStore::Entries> entries = Parse(read.Bytes, &why);
    if (!entries) {
        MoveAside(why);
        return;
    }
    // Has to precede KeepOriginal, whose Save writes _values; the other way round, the file would
    // be replaced by an empty store.
    _values = MemoryPreferenceStore(std::move(*entries));
    if (!why.empty()) KeepOriginal(read.Bytes, why);
}

void FilePreferenceStore::Refuse(const std::string& why) {
    _blocked = why;
    // The one message for this file: saves fail quietly after it.
    _failureLogged = true;
    Log(LogSeverity::Error,
        "The preference file " + why +
            "; it is left as it is, and the preferences are kept in memory and not saved.");
}

// When the file is moved or already gone, saving stays allowed; when it is still in place,
// _blocked is set, here or in Refuse.
void FilePreferenceStore::MoveAside(const std::string& why) {
    SafeFile::AsideResult moved = SafeFile::MoveAside(_path);
    switch (moved.State) {
        case SafeFile::Status::Done:
            _damagedPath = moved.Path;
            Log(LogSeverity::Warning, "The preference file " + _path + " is damaged (" + why +
                                          "). It was moved to " + moved.Path +
                                          " and the preferences start empty.");
            return;
        case SafeFile::Status::Missing:
            return;
        case SafeFile::Status::NotRegular:
            Refuse(moved.Error);
            return;
        case SafeFile::Status::Failed:
            break;
    }
    // Saving now would replace the only copy of the player's data.
    _blocked = "the damaged file there could not be moved aside";
    Log(LogSeverity::Error,
        "The preference file " + _path + " is damaged (" + why + ") and could not be moved aside (" +
            moved.Error + "). The preferences start empty and will not be saved, so that the file is kept.");
}

// The copy is made from the bytes Load has read and must succeed before Save replaces the file,
// else the unreadable entries would be lost.
void FilePreferenceStore::KeepOriginal(std::string_view text, const std::string& why) {
    SafeFile::AsideResult copy = SafeFile::CopyAside(_path, text);
    if (!copy.Ok()) {
        _blocked = "no copy of the damaged file there could be kept";
        Log(LogSeverity::Error,
            "Some entries of the preference file " + _path + " cannot be read (" + why +
                ") and no copy of the file could be kept (" + copy.Error +
                "). The other entries are used but will not be saved, so that the file is kept.");
        return;
    }
    _damagedPath = copy.Path;
    Log(LogSeverity::Warning, "Some entries of the preference file " + _path + " cannot be read (" + why +
                                  "); they start from their defaults. The file as it was is kept at " +
                                  copy.Path + ".");
    // The readable entries replace the damaged file, so the next start finds it whole.
    Save();
}

// With nothing changed it still saves if an earlier save failed, so a later call can bring the
// file up to date.
bool FilePreferenceStore::Commit(bool changed) {
    if (!changed && !_unsaved) return true;
    return Save();
}

bool FilePreferenceStore::Save() {
    // Set before the first way out, so each failure leaves it true; only a completed write clears
    // it.
    _unsaved = true;
    // Logs the first failure of a series; a successful save resets the flag, so a new series is
    // logged again.
    auto fail = [this](const std::string& what) {
        if (!_failureLogged) {
            Log(LogSeverity::Error,
                "Could not save the preferences to " + _path + ": " + what +
                    ". Changes are kept in memory and saved with the next change that succeeds.");
            _failureLogged = true;
        }
        return false;
    };
    if (!_blocked.empty()) return fail(_blocked);

    bool replacedBytes = false;
    const std::string text = Serialize(_values.Values(), &replacedBytes);
    // The values in memory keep their original bytes; only the file holds the substitutes.
    if (replacedBytes && !_replacementLogged) {
        Log(LogSeverity::Warning, "Some preference text is not valid UTF-8; " + _path +
                                      " holds U+FFFD in place of the bytes that are not.");
        _replacementLogged = true;
    }
    SafeFile::Result written =
        SafeFile::Replace(_path, text, {.Permissions = 0600, .CreateDirectories = true});
    if (!written.Ok()) return fail(written.Error);

    _unsaved = false;
    if (_failureLogged) {
        Log(LogSeverity::Info, "The preferences are saved to " + _path + " again.");
        _failureLogged = false;
    }
    return true;
}

}  // namespace Platform
