#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/interface/DeviceClock.h"
#include "platform/interface/JsonNumbers.h"
#include "platform/interface/PlatformLog.h"
#include "platform/interface/PreferenceStore.h"

namespace Platform {
namespace {

// Objects with sorted keys: the file lists keys in order, each entry's "kind"
// before its "value", and large files parse without quadratic lookups.
using Json = nlohmann::json;

constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";
// 0001-01-01 to 1970-01-01 in 100-ns ticks.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkdir -p; new directories are private to the user, as data directories should be.
int EnsureDirectory(const std::string& directory) {
    for (size_t end = 1; end <= directory.size(); ++end) {
        if (end != directory.size() && directory[end] != '/') continue;
        std::string prefix = directory.substr(0, end);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

enum class ReadResult { Read, Missing, Failed };

ReadResult ReadWholeFile(const std::string& path, std::string& text, int& error) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return error == ENOENT || error == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    text.clear();
    char buffer[16384];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return ReadResult::Read;
}

int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// A rename is only durable once the directory that holds the name is.
int SyncDirectory(const std::string& directory) {
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int result =
        fsync(fd) == 0 || errno == EINVAL ? 0 : errno;  // EINVAL: the file system cannot sync directories
    close(fd);
    return result;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat existing {};
    if (lstat(to.c_str(), &existing) == 0) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// "20261229T120000Z" from the device clock, so that tests can fix the time.
std::string UtcStamp() {
    int64_t ticks = DeviceClock().UtcNowTicks() - kUnixEpochTicks;
    int64_t seconds = ticks / 10000000 - (ticks % 10000000 < 0 ? 1 : 0);
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A temporary file left by a process that was killed mid-write holds nothing
// the preference file does not; remove those of processes that are gone.
void RemoveStaleTemporaries(const std::string& path) {
    std::string directory = DirectoryOf(path);
    std::string prefix = FileNameOf(path) + ".tmp-";
    DIR* listing = opendir(directory.c_str());
    if (!listing) return;
    while (dirent* entry = readdir(listing)) {
        std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix) continue;
        std::string_view digits = name.substr(prefix.size());
        pid_t pid = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) continue;
        if (pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH)) {
            unlink((directory + "/" + std::string(name)).c_str());
        }
    }
    closedir(listing);
}

// The JSON number for a float: its shortest decimal form when that reads back
// to the same float, else the float's exact value, so reading is always bit-exact.
Json FloatJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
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
        return std::nullopt;
    }
    return JsonFiniteFloat(value);
}

std::optional<int32_t> IntFromJson(const Json& value) { return JsonInt32(value); }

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
        return root.dump(2) + "\n";
    } catch (const Json::type_error&) {
        // Text that is not UTF-8 cannot be written as JSON; it is saved with
        // U+FFFD in place of the bytes that are not, rather than not at all.
        if (replacedBytes) *replacedBytes = true;
        return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    }
}

std::optional<MemoryPreferenceStore::Entries> FilePreferenceStore::Parse(std::string_view text,
                                                                         std::string* why) {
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
    for (const auto& [key, entry] : root.items()) {
        auto fail = [&](std::string_view problem) {
            SetWhy(why, "the entry \"" + key + "\" " + std::string(problem));
            return std::nullopt;
        };
        if (!entry.is_object() || !entry.contains("kind") || !entry.contains("value") ||
            !entry["kind"].is_string()) {
            return fail("is not an object with a kind and a value");
        }
        const std::string& kind = entry["kind"].get_ref<const std::string&>();
        const Json& value = entry["value"];
        if (kind == kInt) {
            auto number = IntFromJson(value);
            if (!number) return fail("is not a 32-bit integer");
            entries.emplace(key, *number);
        } else if (kind == kFloat) {
            auto number = FloatFromJson(value);
            if (!number) return fail("is not a 32-bit float");
            entries.emplace(key, *number);
        } else if (kind == kString) {
            if (!value.is_string()) return fail("is not a string");
            entries.emplace(key, value.get<std::string>());
        } else {
            return fail("has the unknown kind \"" + kind + "\"");
        }
    }
    return entries;
}

void FilePreferenceStore::Load() {
    RemoveStaleTemporaries(_path);
    std::string text;
    int error = 0;
    switch (ReadWholeFile(_path, text, error)) {
        case ReadResult::Missing:
            return;
        case ReadResult::Failed:
            MoveAside("it cannot be read: " + ErrorText(error));
            return;
        case ReadResult::Read:
            break;
    }
    std::string why;
    if (auto entries = Parse(text, &why)) {
        _values = MemoryPreferenceStore(std::move(*entries));
        return;
    }
    MoveAside(why);
}

void FilePreferenceStore::MoveAside(const std::string& why) {
    const std::string stem = _path + ".damaged-" + UtcStamp();
    std::string target = stem;
    int error = EEXIST;
    for (int attempt = 2; attempt <= 1000 && error == EEXIST; ++attempt) {
        error = RenameNoReplace(_path, target);
        if (error == EEXIST) target = stem + "-" + std::to_string(attempt);
    }
    if (error == 0) {
        SyncDirectory(DirectoryOf(_path));
        _damagedPath = target;
        Log(LogSeverity::Warning, "The preference file " + _path + " is damaged (" + why +
                                      "). It was moved to " + target + " and the preferences start empty.");
        return;
    }
    // Saving now would replace the only copy of the player's data.
    _blocked = true;
    Log(LogSeverity::Error,
        "The preference file " + _path + " is damaged (" + why + ") and could not be moved to " + target +
            ": " + ErrorText(error) +
            ". The preferences start empty and will not be saved, so that the file is kept.");
}

bool FilePreferenceStore::Commit(bool changed) {
    if (!changed && !_unsaved) return true;
    return Save();
}

bool FilePreferenceStore::Save() {
    _unsaved = true;
    auto fail = [this](const std::string& what) {
        if (!_failureLogged) {
            Log(LogSeverity::Error,
                "Could not save the preferences to " + _path + ": " + what +
                    ". Changes are kept in memory and saved with the next change that succeeds.");
            _failureLogged = true;
        }
        return false;
    };
    if (_blocked) return fail("the damaged file there could not be moved aside");

    const std::string directory = DirectoryOf(_path);
    if (int error = EnsureDirectory(directory))
        return fail("cannot create " + directory + ": " + ErrorText(error));

    const std::string temporary = _path + ".tmp-" + std::to_string(getpid());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot create " + temporary + ": " + ErrorText(errno));
    bool replacedBytes = false;
    int error = WriteAll(fd, Serialize(_values.Values(), &replacedBytes));
    if (replacedBytes && !_replacementLogged) {
        Log(LogSeverity::Warning, "Some preference text is not valid UTF-8; " + _path +
                                      " holds U+FFFD in place of the bytes that are not.");
        _replacementLogged = true;
    }
    const char* step = "writing";
    auto failed = [&](bool ok, const char* what) {
        if (error == 0 && !ok) {
            error = errno;
            step = what;
        }
    };
    if (error == 0) failed(fsync(fd) == 0, "flushing");
    failed(close(fd) == 0, "closing");
    if (error == 0) failed(std::rename(temporary.c_str(), _path.c_str()) == 0, "renaming");
    if (error != 0) {
        unlink(temporary.c_str());
        return fail(std::string(step) + " " + temporary + " failed: " + ErrorText(error));
    }
    if (int syncError = SyncDirectory(directory))
        return fail("flushing " + directory + " failed: " + ErrorText(syncError));

    _unsaved = false;
    if (_failureLogged) {
        Log(LogSeverity::Info, "The preferences are saved to " + _path + " again.");
        _failureLogged = false;
    }
    return true;
}

}  // namespace Platform
