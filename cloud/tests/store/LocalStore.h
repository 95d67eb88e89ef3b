#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cloud/tests/ChildProcess.h"
#include "cloud/tests/FaultServer.h"

namespace Kiro::Testing {

// A local DynamoDB for one test program: DynamoDB Local (java, from the cache that
// scripts/install-dynamodb-local.sh fills) or, only when java or the jar is missing, moto_server, on a free
// loopback port. It stops with this object, and dies with the test program.
class LocalStore {
public:
    LocalStore() {
        _port = UnusedLoopbackPort();
        const std::optional<std::filesystem::path> emulator = EmulatorFolder();
        const bool java = ChildProcess::OnPath("java");
        if (java && emulator) {
            Name = "DynamoDB Local";
            _process = std::make_unique<ChildProcess>(
                std::vector<std::string>{"java", "-Djava.library.path=DynamoDBLocal_lib", "-jar",
                                         "DynamoDBLocal.jar", "-inMemory", "-sharedDb", "-disableTelemetry",
                                         "-port", std::to_string(_port)},
                *emulator);
        } else if (ChildProcess::OnPath("moto_server")) {
            Name = "moto_server";
            _process = std::make_unique<ChildProcess>(
                std::vector<std::string>{"moto_server", "-H", "127.0.0.1", "-p", std::to_string(_port)},
                std::filesystem::temp_directory_path());
        } else {
            throw std::runtime_error(
                std::string("No local DynamoDB can start: ") + (java ? "" : "java is not on PATH; ") +
                (emulator ? "" : "DynamoDBLocal.jar was not found (scripts/install-dynamodb-local.sh); ") +
                "and moto_server is not on PATH either");
        }
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    bool Running() { return _process->Running(); }
    std::string Output() const { return _process->Output(); }

    std::string Name;

private:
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

    uint16_t _port = 0;
    std::unique_ptr<ChildProcess> _process;
};

}  // namespace Kiro::Testing
