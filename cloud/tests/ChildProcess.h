#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Kiro::Testing {

// A helper program started by a test: its output goes to a file of its own, it is stopped when this object
// goes (SIGTERM, then SIGKILL) and killed with the test program should that die first.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& folder) {
        static int s_Count = 0;
        _log = std::filesystem::temp_directory_path() /
               ("kiro-child-" + std::to_string(::getpid()) + "-" + std::to_string(++s_Count) + ".log");
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("cannot fork for " + command.at(0));
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
            const int out = ::open(_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (out >= 0) {
                ::dup2(out, 1);
                ::dup2(out, 2);
            }
            const int none = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (none >= 0) ::dup2(none, 0);
            if (::chdir(folder.c_str()) != 0) ::_exit(127);
            std::vector<char*> argv;
            for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        _pid = pid;
    }
    ~ChildProcess() {
        Stop();
        std::error_code ignored;
        std::filesystem::remove(_log, ignored);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running() {
        if (_pid <= 0) return false;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            return false;
        }
        return true;
    }
    // What the program wrote so far, for a failure message.
    std::string Output() const {
        std::ifstream in(_log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Stop() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        if (!Reaped(std::chrono::seconds(5))) {
            ::kill(_pid, SIGKILL);
            Reaped(std::chrono::seconds(5));
        }
        _pid = -1;
    }

    static bool OnPath(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::stringstream folders(path ? path : "");
        for (std::string folder; std::getline(folders, folder, ':');)
            if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
                return true;
        return false;
    }

private:
    bool Reaped(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    pid_t _pid = -1;
    std::filesystem::path _log;
};

}  // namespace Kiro::Testing
