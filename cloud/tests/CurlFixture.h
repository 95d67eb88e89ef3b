/*
 * Gives tests a real libcurl DynamoDB client that talks to an HTTP server inside the test process.
 * SetUp points the AWS environment variables at that server and builds the client from them, and
 * UseClient hands it to both the fixture and the wrapper, so a put on the wrapper becomes a
 * request the server records. Tests script the server, start a put and run frames until the
 * request has been read.
 */
#pragma once

#include <stdlib.h>

#include <map>
#include <optional>
#include <random>
#include <string>

#include "cloud/tests/CloudFixture.h"
#include "cloud/tests/FaultServer.h"
#include "platform/interface/CurlDynamoDBClient.h"
#include "platform/testing/ScopedEnvironment.h"

namespace Kiro::Testing {

using PlatformTesting::ScopedEnvironment;

// Credentials no other run shares, so that finding them anywhere is a leak.
struct UniqueCredentials {
    std::string KeyId;
    std::string Secret;
    std::string Token;
    std::string Region;

    static UniqueCredentials Make() {
        std::random_device device;
        const std::string tag = std::to_string(device()) + std::to_string(device());
        // The region takes at most four digits of the tag, so it can repeat between runs long
        // before the other values do.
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
            Env.Set(name, nullptr);
        Env.Set("AWS_ACCESS_KEY_ID", Credentials.KeyId);
        Env.Set("AWS_SECRET_ACCESS_KEY", Credentials.Secret);
        Env.Set("AWS_SESSION_TOKEN", Credentials.Token);
        Env.Set("AWS_REGION", Credentials.Region);
        Env.Set("AWS_ENDPOINT_URL_DYNAMODB", Server.Url());
        // libcurl honours proxy variables, so without this a proxy set on the machine would be
        // asked to carry the loopback transfers.
        Env.Set("NO_PROXY", "127.0.0.1,localhost");
        UseClient(Made(Platform::CurlDynamoDBClient::FromEnvironment()));
    }

    void TearDown() override {
        Curl.reset();
        CloudTest::TearDown();
    }

    // The check is not fatal: a failed creation prints its error and the null client is still
    // returned.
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
        // Counted afresh, so the result tells what the server has read and not why the loop ended.
        return Server.Requests().size() >= count;
    }

    // Declared first and so destroyed last, after the fixture's own client reference and the
    // environment are gone.
    FaultServer Server;
    UniqueCredentials Credentials;
    ScopedEnvironment Env;
    std::shared_ptr<Platform::CurlDynamoDBClient> Curl;
};

}  // namespace Kiro::Testing
