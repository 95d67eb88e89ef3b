#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// How SafeFile::Replace writes.
struct SafeFileWriteOptions {
    // Permission bits of the written file (the process's umask applies).
    unsigned Permissions = 0600;
    // Makes the missing directories above the file, private to the user.
    bool CreateDirectories = false;
};

// Whole-file reads and writes for the files the program keeps (the preference
// file, local service stores, the player's records) and the files it makes
// (sounds), so that none of them is ever left half-written or lost.
//
// A write replaces the whole file: the bytes go to "<path>.tmp-<process id>"
// beside it, which is flushed to the device and renamed over the path, and then
// the directory is flushed, so after a crash or a power loss the path holds the
// old file or the whole new one, and a write that reported success is kept.
//
// A file its owner cannot use is moved aside, never deleted, to
// "<path>.damaged-<UTC stamp>" ("preferences.json.damaged-20261229T120000Z",
// the stamp from the device clock), or with "-2", "-3", ... appended when that
// name is taken, so no earlier copy is replaced.
//
// Only a regular file, or a symbolic link to one, is read, replaced or moved
// aside (moving a link moves the link; replacing a link puts a file in its
// place). Anything else at the path (a directory, a device, a FIFO, a socket, a
// link to one of them) is left exactly as it is and answered with NotRegular,
// so that a mistaken path never costs the user a directory or the system its
// null device.
//
// Nothing here throws: every call answers with its status and, unless it
// succeeded or found nothing, a message that names the path and the reason.
class SafeFile {
public:
    enum class Status {
        Done,
        // Nothing is at the path.
        Missing,
        // Something other than a regular file is at the path; it was left alone.
        NotRegular,
        // The system refused; the message says which step and why.
        Failed,
    };

    struct Result {
        Status State = Status::Done;
        std::string Error;
        bool Ok() const { return State == Status::Done; }
    };
    struct ReadResult : Result {
        std::string Bytes;
    };
    struct AsideResult : Result {
        // Where the file or the copy now is.
        std::string Path;
    };

    using WriteOptions = SafeFileWriteOptions;

    static ReadResult Read(const std::string& path);

    static Result Replace(const std::string& path, std::string_view bytes, const WriteOptions& options = {});
    static Result Replace(const std::string& path, std::span<const uint8_t> bytes,
                          const WriteOptions& options = {});

    // Renames the file at `path` to its next free damaged name.
    static AsideResult MoveAside(const std::string& path);
    // Writes `bytes` under the next free damaged name of `path` and leaves the
    // path alone: for a file that is still used but lost part of its contents.
    static AsideResult CopyAside(const std::string& path, std::string_view bytes);

    // Removes the temporary files of writes to `path` that processes no longer
    // running left when they were stopped mid-write; they hold nothing the file
    // does not. An owner calls it when it opens its file.
    static void RemoveStaleTemporaries(const std::string& path);
};

}  // namespace Platform
