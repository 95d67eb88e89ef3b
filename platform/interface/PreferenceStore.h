#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

// One stored preference. A key holds exactly one kind of value; writing it
// through another kind replaces the old value and its kind.
using PreferenceValue = std::variant<int32_t, float, std::string>;

// The platform's key-value preference store: 32-bit integers, 32-bit floats
// and strings, one slot per key. Reading a key through a kind other than the
// one it holds gives nothing, so that callers fall back to their default.
// There is no save call: a store that persists does so on every write.
// Main thread only.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<int32_t> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;

    // Writers return false when the change could not be made durable; the
    // change is still visible to readers of this store.
    virtual bool SetInt(std::string_view key, int32_t value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
};

// Values kept in memory only: unit tests, and the process's store until the
// executable opens the user's file.
class MemoryPreferenceStore final : public IPreferenceStore {
public:
    using Entries = std::map<std::string, PreferenceValue, std::less<>>;

    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(Entries entries) : _entries(std::move(entries)) {}

    bool HasKey(std::string_view key) const override;
    std::optional<int32_t> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    bool SetInt(std::string_view key, int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

    // The same operations, telling whether anything changed (a float counts as
    // unchanged only when its bits are the same, so NaN and -0 are kept apart).
    bool Put(std::string_view key, PreferenceValue value);
    bool Remove(std::string_view key);
    bool RemoveAll();

    const Entries& Values() const { return _entries; }

private:
    Entries _entries;
};

// Values kept in a JSON file, written through on every change by SafeFile: a
// crash leaves either the old or the new file, and every write that returned
// true is on the device. The file is one object with an entry per key in the
// form {"kind": "int" | "float" | "string", "value": ...}; an entry a person
// wrote as a bare value (1, 0.5, "text") reads as the kind it plainly is.
//
// Nothing is ever deleted but the store's own leftover temporary files:
// - A file that cannot be read as JSON at all is moved aside to
//   "<file>.damaged-<UTC time>" and logged; the store then starts empty.
// - Entries that cannot be read (a value of the wrong kind, out of range) are
//   left out, so their keys give their callers' defaults; the others are kept,
//   a copy of the file as it was is written to "<file>.damaged-<UTC time>",
//   and the file is rewritten with the readable entries.
// - Anything but a regular file at the path (a directory, a device, a FIFO,
//   a link to one of them) is left as it is: one error is logged, and the
//   values are kept in memory and never saved.
class FilePreferenceStore final : public IPreferenceStore {
public:
    explicit FilePreferenceStore(std::string path);

    bool HasKey(std::string_view key) const override { return _values.HasKey(key); }
    std::optional<int32_t> GetInt(std::string_view key) const override { return _values.GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return _values.GetFloat(key); }
    std::optional<std::string> GetString(std::string_view key) const override {
        return _values.GetString(key);
    }
    bool SetInt(std::string_view key, int32_t value) override { return Commit(_values.Put(key, value)); }
    bool SetFloat(std::string_view key, float value) override { return Commit(_values.Put(key, value)); }
    bool SetString(std::string_view key, std::string_view value) override {
        return Commit(_values.Put(key, std::string(value)));
    }
    bool DeleteKey(std::string_view key) override { return Commit(_values.Remove(key)); }
    bool DeleteAll() override { return Commit(_values.RemoveAll()); }

    const std::string& Path() const { return _path; }
    // Where a damaged file found on opening, or a copy of it, was put; empty when none was.
    const std::string& DamagedFilePath() const { return _damagedPath; }
    // False while the values in memory differ from the file (the last write failed).
    bool IsSaved() const { return !_unsaved; }

    // The file's text for a set of values, and the values of a file's text:
    // nothing when the text is not a JSON object, else the readable entries,
    // with `why` naming the unreadable ones (empty when there are none).
    // Text that is not UTF-8 is written with U+FFFD in place of the bad bytes
    // (and `replacedBytes` set), since JSON cannot hold it.
    static std::string Serialize(const MemoryPreferenceStore::Entries& entries,
                                 bool* replacedBytes = nullptr);
    static std::optional<MemoryPreferenceStore::Entries> Parse(std::string_view text,
                                                               std::string* why = nullptr);

private:
    void Load();
    void Refuse(const std::string& why);
    void MoveAside(const std::string& why);
    void KeepOriginal(std::string_view text, const std::string& why);
    bool Commit(bool changed);
    bool Save();

    std::string _path;
    std::string _damagedPath;
    MemoryPreferenceStore _values;
    bool _unsaved = false;
    // Why nothing may be written, when nothing may: writing would replace the
    // only copy of a damaged file, or something that is not a file at all.
    std::string _blocked;
    bool _failureLogged = false;
    bool _replacementLogged = false;
};

// The process's preference store. An in-memory store until the executable
// opens the user's file, so tests never touch it. SetPreferences(nullptr)
// restores that in-memory store; the caller keeps ownership of what it installs.
IPreferenceStore& Preferences();
IPreferenceStore* SetPreferences(IPreferenceStore* store);

// Installs a store for as long as the guard lives and restores the previous one after.
class ScopedPreferences {
public:
    explicit ScopedPreferences(IPreferenceStore& store) : _previous(SetPreferences(&store)) {}
    ~ScopedPreferences() { SetPreferences(_previous); }
    ScopedPreferences(const ScopedPreferences&) = delete;
    ScopedPreferences& operator=(const ScopedPreferences&) = delete;

private:
    IPreferenceStore* _previous;
};

// The preference file to use: the executable's option when given and not
// empty, else $BREWVALE_PREFS, else $XDG_DATA_HOME/brewvale/preferences.json
// (an absolute $XDG_DATA_HOME only), else ~/.local/share/brewvale/preferences.json.
// Empty when no home directory can be found.
std::string ResolvePreferencesPath(std::optional<std::string_view> optionPath = std::nullopt);

}  // namespace Platform
