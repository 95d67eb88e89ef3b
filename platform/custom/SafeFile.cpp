/*
 * Reads files whole and replaces them so that a crash leaves either the old or the new content
 * under the name. Replace writes a temporary file beside the target, flushes it, renames it over
 * the target and flushes the directory, and that order is what gives the guarantee. MoveAside and
 * CopyAside keep content under a time-stamped name of its own. File system failures come back as a
 * status with a text, and Missing is kept apart from Failed. Calls for one path must not overlap
 * within a process, since they share a temporary name.
 */
#include "platform/interface/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/interface/DeviceClock.h"

namespace Platform {
namespace {

using Status = SafeFile::Status;

// 0001-01-01 to 1970-01-01 in 100-ns ticks.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr int kMostAsideNames = 1000;

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

SafeFile::Result Failure(Status state, std::string error) {
    SafeFile::Result result;
    result.State = state;
    result.Error = std::move(error);
    return result;
}

SafeFile::Result Failed(std::string error) {
    return Failure(Status::Failed, std::move(error));
}

// The result can always be opened as a directory name: "a.txt" gives ".", "/a.txt" gives "/" and
// "/x/a.txt" gives "/x".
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

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a file";
}

// Done for a regular file or a link to one; the message says what else is there.
SafeFile::Result Examine(const std::string& path) {
    struct stat found {};
    // lstat looks at the link itself, so that a link can be told from a file before stat follows
    // it below.
    if (lstat(path.c_str(), &found) != 0) {
        // ENOTDIR means that a parent in the path is not a directory, so nothing can exist there
        // either.
        if (errno == ENOENT || errno == ENOTDIR) return Failure(Status::Missing, "");
        return Failed(path + " cannot be examined: " + ErrorText(errno));
    }
    if (S_ISREG(found.st_mode)) return {};
    if (!S_ISLNK(found.st_mode))
        return Failure(Status::NotRegular, path + " is " + KindOf(found.st_mode) + ", not a regular file");
    struct stat target {};
    if (stat(path.c_str(), &target) != 0) {
        // A link to nothing holds nothing, and a file written in its place loses nothing.
        if (errno == ENOENT || errno == ENOTDIR) return Failure(Status::Missing, "");
        return Failed(path + " cannot be examined: " + ErrorText(errno));
    }
    if (S_ISREG(target.st_mode)) return {};
    return Failure(Status::NotRegular, path + " is a symbolic link to " +
                                           std::string(KindOf(target.st_mode)) + ", not a regular file");
}

// mkdir -p; new directories are private to the user, as data directories should be.
int EnsureDirectory(const std::string& directory) {
    // "/a/b" creates "/a" and then "/a/b"; starting at 1 skips the root slash. EEXIST also comes
    // back for a plain file of that name, which makes a later step fail instead.
    for (size_t end = 1; end <= directory.size(); ++end) {
        if (end != directory.size() && directory[end] != '/') continue;
        std::string prefix = directory.substr(0, end);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

// Returns 0 or an errno value. One write may take only part of the data, so the loop goes on with
// the rest.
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
    // The result is settled before this call, which may change errno.
    close(fd);
    return result;
}

// Returns 0 or an errno value, with EEXIST when the new name is taken.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Some file systems and older kernels do not know the flag. The name is then looked up first,
    // because a plain rename would replace what is there.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat existing {};
    if (lstat(to.c_str(), &existing) == 0) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The temporary sits in the target's own directory because a rename cannot cross file systems. The
// process id keeps processes apart and tells RemoveStaleTemporaries who made the file.
std::string TemporaryOf(const std::string& path) {
    return path + ".tmp-" + std::to_string(getpid());
}

// "20261229T120000Z" from the device clock, so that tests and headless runs fix the time.
std::string UtcStamp() {
    int64_t ticks = DeviceClock().UtcNowTicks() - kUnixEpochTicks;
    // Rounds down, where plain division would round towards zero: -1 tick belongs to second -1,
    // not 0.
    int64_t seconds = ticks / 10000000 - (ticks % 10000000 < 0 ? 1 : 0);
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Writes the whole of `bytes` to `path`'s temporary file and flushes it to the device.
SafeFile::Result WriteTemporary(const std::string& path, std::string_view bytes,
                                const SafeFile::WriteOptions& options) {
    const std::string directory = DirectoryOf(path);
    if (options.CreateDirectories) {
        if (int error = EnsureDirectory(directory))
            return Failed("cannot create " + directory + ": " + ErrorText(error));
    }
    const std::string temporary = TemporaryOf(path);
    // A name of this process's pattern left by an earlier process of the same id:
    // removed, and never followed should it be a link.
    unlink(temporary.c_str());
    // O_EXCL makes the call fail if anything has taken the name again, so no existing file is ever
    // written into.
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  static_cast<mode_t>(options.Permissions));
    if (fd < 0) return Failed("cannot create " + temporary + ": " + ErrorText(errno));
    int error = WriteAll(fd, bytes);
    const char* step = "writing";
    // The data must reach the device before the rename; otherwise a power loss could leave the new
    // name on an incomplete file.
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
        step = "flushing";
    }
    // Runs after a failure too, so that the descriptor is released, but the first error is the one
    // reported. Some file systems report a failed write only on closing.
    if (close(fd) != 0 && error == 0) {
        error = errno;
        step = "closing";
    }
    if (error == 0) return {};
    unlink(temporary.c_str());
    return Failed(std::string(step) + " " + temporary + " failed: " + ErrorText(error));
}

// Renames `from` to the first free damaged name of `path`.
SafeFile::AsideResult PlaceAside(const std::string& from, const std::string& path) {
    const std::string stem = path + ".damaged-" + UtcStamp();
    SafeFile::AsideResult result;
    result.Path = stem;
    int error = EEXIST;
    // A clash moves on to the next name: the bare stem, then "-2", then "-3". Any other error ends
    // the loop at once.
    for (int attempt = 2; attempt <= kMostAsideNames && error == EEXIST; ++attempt) {
        error = RenameNoReplace(from, result.Path);
        if (error == EEXIST) result.Path = stem + "-" + std::to_string(attempt);
    }
    if (error != 0) {
        result.State = Status::Failed;
        result.Error = from + " could not be renamed to " + result.Path + ": " + ErrorText(error);
        return result;
    }
    // A failure here is not reported, as the file already bears its new name.
    SyncDirectory(DirectoryOf(path));
    return result;
}

}  // namespace

SafeFile::ReadResult SafeFile::Read(const std::string& path) {
    ReadResult result;
    // Overwrites only the status and error text; Bytes keeps what it holds.
    auto answer = [&](Result outcome) {
        static_cast<Result&>(result) = std::move(outcome);
        return result;
    };
    if (Result examined = Examine(path); !examined.Ok()) return answer(std::move(examined));
    // Non-blocking, so that a FIFO put there since cannot hold the caller up.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // The file may have gone since Examine looked.
        if (errno == ENOENT) return answer(Failure(Status::Missing, ""));
        return answer(Failed(path + " cannot be read: " + ErrorText(errno)));
    }
    struct stat opened {};
    // Checks the file actually opened, as the path may lead elsewhere by now.
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        return answer(Failure(Status::NotRegular, path + " is not a regular file"));
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may change errno.
            int error = errno;
            close(fd);
            // Half-read content must not reach a caller along with the failure.
            result.Bytes.clear();
            return answer(Failed(path + " cannot be read: " + ErrorText(error)));
        }
        if (n == 0) break;
        result.Bytes.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return result;
}

SafeFile::Result SafeFile::Replace(const std::string& path, std::string_view bytes,
                                   const WriteOptions& options) {
    // Missing is no obstacle here: the file is then created.
    if (Result examined = Examine(path);
        examined.State == Status::NotRegular || examined.State == Status::Failed)
        return examined;
    if (Result written = WriteTemporary(path, bytes, options); !written.Ok()) return written;
    const std::string temporary = TemporaryOf(path);
    // The rename swaps the name in one step, so a reader finds the old file or the new one. If the
    // path is a symbolic link, the link itself is replaced and the file it pointed to stays as it
    // was.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        return Failed("renaming " + temporary + " to " + path + " failed: " + ErrorText(error));
    }
    const std::string directory = DirectoryOf(path);
    // The new content is already in place here; Failed means only that it may not survive a power
    // loss.
    if (int error = SyncDirectory(directory))
        return Failed("flushing " + directory + " failed: " + ErrorText(error));
    return {};
}

SafeFile::Result SafeFile::Replace(const std::string& path, std::span<const uint8_t> bytes,
                                   const WriteOptions& options) {
    return Replace(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                   options);
}

SafeFile::AsideResult SafeFile::MoveAside(const std::string& path) {
    // A missing file ends here with the status Missing, and nothing is renamed.
    if (Result examined = Examine(path); !examined.Ok()) {
        AsideResult result;
        static_cast<Result&>(result) = std::move(examined);
        return result;
    }
    return PlaceAside(path, path);
}

// Stores the given bytes under a damaged name of the path and leaves the path itself alone, so
// nothing needs to exist there.
SafeFile::AsideResult SafeFile::CopyAside(const std::string& path, std::string_view bytes) {
    if (Result written = WriteTemporary(path, bytes, {}); !written.Ok()) {
        AsideResult result;
        static_cast<Result&>(result) = std::move(written);
        return result;
    }
    const std::string temporary = TemporaryOf(path);
    AsideResult placed = PlaceAside(temporary, path);
    // After a failed rename the temporary still has its own name and would be left behind.
    if (!placed.Ok()) unlink(temporary.c_str());
    return placed;
}

// Must not run while this process is writing the path, since temporaries with its own id are
// removed too.
void SafeFile::RemoveStaleTemporaries(const std::string& path) {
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
        // The whole ending must be a positive number: "12x" is left alone. Zero and negative ids
        // are skipped because kill takes them as process groups.
        if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) continue;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH means it does
        // not; another error, such as EPERM for another user's process, keeps the file.
        if (pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH)) {
            unlink((directory + "/" + std::string(name)).c_str());
        }
    }
    closedir(listing);
}

}  // namespace Platform
