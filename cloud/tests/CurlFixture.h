#pragma once

#include <stdlib.h>

#include <map>
#include <optional>
#include <random>
#include <string>

#include "cloud/tests/CloudFixture.h"
#include "cloud/tests/FaultServer.h"
#include "platform/interface/CurlDynamoDBClient.h"

namespace Kiro::Testing {

// Sets environment variables for a scope and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const std::optional<std::string>& value) {
        if (!_saved.count(name)) {
            const char* old = ::getenv(name.c_str());
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

// Credentials no other run shares, so that finding them anywhere is a leak.
struct UniqueCredentials {
    std::string KeyId;
    std::string Secret;
    std::string Token;
    std::string Region;

    static UniqueCredentials Make() {
        std::random_device device;
        const std::string tag = std::to_string(device()) + std::to_string(device());
        return {"AKIDCLOUD" + tag, "secret-" + tag + "-x/y+z", "token-" + tag + "-session",
                "test-region-" + tag.substr(0, 4)};
    }
};

// The wrapper over the libcurl client, driven by real frames paced a little so that loopback transfers move.
class CurlTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        Credentials = UniqueCredentials::Make();
        for (const char* name : {"AWS_ENDPOINT_URL", "AWS_DEFAULT_REGION", "AWS_SESSION_TOKEN"})
            Env.Set(name, std::nullopt);
        Env.Set("AWS_ACCESS_KEY_ID", Credentials.KeyId);
        Env.Set("AWS_SECRET_ACCESS_KEY", Credentials.Secret);
        Env.Set("AWS_SESSION_TOKEN", Credentials.Token);
        Env.Set("AWS_REGION", Credentials.Region);
        Env.Set("AWS_ENDPOINT_URL_DYNAMODB", Server.Url());
        Env.Set("NO_PROXY", "127.0.0.1,localhost");
        UseClient(Made(Platform::CurlDynamoDBClient::FromEnvironment()));
    }

    void TearDown() override {
        Platform::Routines().StopEverything();
        Curl.reset();
        CloudTest::TearDown();
    }

    static std::shared_ptr<Platform::CurlDynamoDBClient> Made(Platform::CurlDynamoDBClient::Made made) {
        EXPECT_TRUE(made.Client) << made.Error;
        return made.Client;
    }

    void UseClient(std::shared_ptr<Platform::CurlDynamoDBClient> client) {
        Curl = std::move(client);
        Wrapper().DynamoDBClient = Curl;
    }

    // A client of the fault server with a short time-out.
    std::shared_ptr<Platform::CurlDynamoDBClient> ShortTimeOutClient(long milliseconds,
                                                                     std::string endpoint = {}) {
        Platform::DynamoDBSettings settings;
        settings.AccessKeyId = Credentials.KeyId;
        settings.SecretAccessKey = Credentials.Secret;
        settings.SessionToken = Credentials.Token;
        settings.Region = Credentials.Region;
        settings.Endpoint = endpoint.empty() ? Server.Url() : endpoint;
        settings.TimeoutMilliseconds = milliseconds;
        return Made(Platform::CurlDynamoDBClient::Create(settings));
    }

    // Frames until the server has read that many requests.
    bool RunUntilRequests(size_t count) {
        RunUntil([&] { return Server.Requests().size() >= count; });
        return Server.Requests().size() >= count;
    }

    FaultServer Server;
    UniqueCredentials Credentials;
    ScopedEnvironment Env;
    std::shared_ptr<Platform::CurlDynamoDBClient> Curl;
};

}  // namespace Kiro::Testing
