/*
 * Checks links and hands the accepted ones to the desktop through xdg-open. OpenUrl runs
 * IsOpenableUrl first and calls the stored launcher only for a link that passes. The default
 * launcher forks twice and learns through a pipe whether the program could be started.
 */
#include "platform/interface/SystemServices.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "platform/interface/PlatformLog.h"

namespace Platform {
namespace {

// Only text is folded to lower case, and only for ASCII letters, so prefix must already be lower
// case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.size() > 8192) return false;
    for (char c : url) {
        // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed and
        // would be refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    if (StartsWithNoCase(url, "http://")) return url.size() > 7;
    if (StartsWithNoCase(url, "https://")) return url.size() > 8;
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
    return false;
}

LocalSystemServices::LocalSystemServices() : _launcher(LaunchWithXdgOpen) {}

void LocalSystemServices::SetLauncher(Launcher launcher) {
    // An empty launcher brings back the default, so OpenUrl still has something to call.
    _launcher = launcher ? std::move(launcher) : Launcher(LaunchWithXdgOpen);
}

bool LocalSystemServices::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log(LogSeverity::Warning, "Refused to open a link that is not a plain http, https or mailto address");
        return false;
    }
    return _launcher(std::string(url));
}

bool LocalSystemServices::LaunchWithXdgOpen(const std::string& url) {
    // Everything the children need is made before forking.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;

    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // The child exits at once, so the game never waits for the browser and no zombie is left: the
        // grandchild is taken over by init.
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv);
            const int error = errno;
            (void)!write(report[1], &error, sizeof error);
            // _exit skips the exit handlers and stdio buffers copied from the parent, which must
            // not run or be flushed twice.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    // The parent must drop its own write end, or the read below would never see the end of the
    // pipe.
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    // Status 0 means the second fork worked, and zero bytes read means exec closed the pipe
    // without reporting an error. What xdg-open does afterwards is not known here.
    const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
    if (!started) Log(LogSeverity::Warning, "Could not start xdg-open to open a link");
    return started;
}

}  // namespace Platform
