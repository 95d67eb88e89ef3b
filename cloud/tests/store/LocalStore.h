#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cloud/tests/FaultServer.h"

namespace Kiro::Testing {

// A local DynamoDB for one test program: DynamoDB Local (java, from the cache that
// scripts/install-dynamodb-local.sh fills) or, only when java or the jar is missing, moto_server. It listens
// on a free loopback port, and it is stopped when this object goes (SIGTERM, then SIGKILL), and killed with
// the test program should that die first.
class LocalStore {
public:
    LocalStore() {
        uint16_t port = 0;
        const int probe = BindLoopback(port);
        if (probe < 0) throw std::runtime_error("no free loopback port for the local store");
        ::close(probe);
        _port = port;
        _log = std::filesystem::temp_directory_path() /
               ("kiro-local-store-" + std::to_string(::getpid()) + ".log");

        const std::optional<std::filesystem::path> emulator = EmulatorFolder();
        const bool java = OnPath("java");
        std::vector<std::string> command;
        std::filesystem::path folder = std::filesystem::current_path();
        if (java && emulator) {
            command = {"java",
                       "-Djava.library.path=DynamoDBLocal_lib",
                       "-jar",
                       "DynamoDBLocal.jar",
                       "-inMemory",
                       "-sharedDb",
                       "-disableTelemetry",
                       "-port",
                       std::to_string(_port)};
            folder = *emulator;
            Name = "DynamoDB Local";
        } else if (OnPath("moto_server")) {
            command = {"moto_server", "-H", "127.0.0.1", "-p", std::to_string(_port)};
            Name = "moto_server";
        } else {
            throw std::runtime_error(
                std::string("No local DynamoDB can start: ") + (java ? "" : "java is not on PATH; ") +
                (emulator ? "" : "DynamoDBLocal.jar was not found (scripts/install-dynamodb-local.sh); ") +
                "and moto_server is not on PATH either");
        }
        Spawn(command, folder);
    }

    ~LocalStore() { Stop(); }
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    uint16_t Port() const { return _port; }
    bool Running() {
        if (_pid <= 0) return false;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            return false;
        }
        return true;
    }
    // What the server wrote so far, for a failure message.
    std::string Output() const {
        std::ifstream in(_log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void Stop() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            if (!Reaped(std::chrono::seconds(5))) {
                ::kill(_pid, SIGKILL);
                Reaped(std::chrono::seconds(5));
            }
            _pid = -1;
        }
        std::error_code ignored;
        std::filesystem::remove(_log, ignored);
    }

    std::string Name;

private:
    static bool OnPath(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::stringstream folders(path ? path : "");
        for (std::string folder; std::getline(folders, folder, ':');)
            if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
                return true;
        return false;
    }

    // KIRO_DYNAMODB_LOCAL names the folder of DynamoDBLocal.jar; otherwise the install script finds or fills
    // its cache and says where.
    static std::optional<std::filesystem::path> EmulatorFolder() {
        std::string folder;
        if (const char* given = std::getenv("KIRO_DYNAMODB_LOCAL")) {
            folder = given;
        } else {
            const std::string command =
                std::string("bash '") + KIRO_SOURCE_DIR + "/scripts/install-dynamodb-local.sh' --print 2>&1";
            if (FILE* pipe = ::popen(command.c_str(), "r")) {
                char buffer[4096];
                while (std::fgets(buffer, sizeof buffer, pipe))
                    folder = buffer;  // the last line is the folder
                ::pclose(pipe);
            }
            while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) folder.pop_back();
        }
        if (folder.empty() || !std::filesystem::exists(std::filesystem::path(folder) / "DynamoDBLocal.jar"))
            return std::nullopt;
        return std::filesystem::path(folder);
    }

    void Spawn(const std::vector<std::string>& command, const std::filesystem::path& folder) {
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("cannot fork for the local store");
        if (pid == 0) {
            // Dies with the test program, whatever ends it.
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

    bool Reaped(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    uint16_t _port = 0;
    pid_t _pid = -1;
    std::filesystem::path _log;
};

}  // namespace Kiro::Testing
