#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace PlatformTesting {

// Things a file's path may name that are not files, for the stores that must
// leave them exactly as they are.
struct NonRegularPath {
    std::string Case;
    std::filesystem::path Path;
};

// Makes, inside `folder`: a directory with contents, a FIFO, a symbolic link to
// a directory and a socket.
inline std::vector<NonRegularPath> MakeNonRegularPaths(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path directory = folder / "directory";
    fs::create_directories(directory / "inner");
    std::ofstream(directory / "inner" / "kept.txt") << "kept";
    std::ofstream(directory / "preferences.json") << R"({"Localization": 1})";

    const fs::path fifo = folder / "fifo";
    if (mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");

    const fs::path link = folder / "link";
    fs::create_directory(folder / "linked");
    std::ofstream(folder / "linked" / "kept.txt") << "kept";
    fs::create_directory_symlink("linked", link);

    const fs::path socketPath = folder / "socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    if (!bound) throw std::runtime_error("cannot make a socket");

    return {{"a directory with contents", directory},
            {"a FIFO", fifo},
            {"a symbolic link to a directory", link},
            {"a socket", socketPath}};
}

// How a path and everything below it are: kinds, inodes, link targets, names
// and contents, so that two snapshots are equal only when nothing was moved,
// replaced, added or changed.
inline std::string Snapshot(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0) return path.filename().string() + ": missing\n";
    std::ostringstream out;
    out << path.filename().string() << ": mode " << std::oct << found.st_mode << std::dec << " inode "
        << found.st_ino;
    if (S_ISLNK(found.st_mode)) out << " -> " << fs::read_symlink(path).string();
    if (S_ISREG(found.st_mode)) {
        std::ifstream in(path, std::ios::binary);
        out << " bytes " << in.rdbuf();
    }
    out << "\n";
    if (S_ISDIR(found.st_mode)) {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(path)) entries.push_back(entry.path());
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) out << Snapshot(entry);
    }
    return out.str();
}

}  // namespace PlatformTesting
