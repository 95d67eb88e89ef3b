#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/interface/DynamoDBClient.h"
#include "platform/interface/FrameDriver.h"

namespace Platform {

// Where and as whom the client talks to the store. The secret and the session token are never written
// anywhere: not to a log, a trace, an error text or an exception.
struct DynamoDBSettings {
    std::string AccessKeyId;
    std::string SecretAccessKey;
    std::string SessionToken;  // empty for long-term keys
    std::string Region;
    // "http[s]://host[:port][/path]"; empty for the region's HTTPS endpoint.
    std::string Endpoint;
    // From sending until the last byte of the answer; a request still open then ends without a response.
    long TimeoutMilliseconds = 15000;
};

// The store's JSON protocol over libcurl: one POST per request, signed by curl (AWS signature version 4),
// with TLS verification on. Every request starts at once on its own transfer, so the requests of a parallel
// put are in flight together. `Poll` moves the transfers on without blocking and calls the completions of
// those that ended; by default the client polls itself from the frame driver's InputDispatch hook, so
// completions run on the main thread before the frame's update and routines.
//
// A response is any complete HTTP answer, whatever its status. A refused or reset connection, a failed name
// look-up or TLS handshake, an answer cut short and the time-out end without one. A request is sent once:
// connections are not reused, because curl sends a request again when a reused connection turns out to be
// closed. A request that cannot be made completes without a response at the next poll. Destroying the client
// aborts every transfer and calls no completion after.
class CurlDynamoDBClient final : public IDynamoDBClient {
public:
    struct Made {
        std::shared_ptr<CurlDynamoDBClient> Client;  // null when the settings cannot be used
        std::string Error;                           // then says why, naming settings, never their values
    };

    // From AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY, AWS_SESSION_TOKEN (optional), AWS_REGION or
    // AWS_DEFAULT_REGION, and AWS_ENDPOINT_URL_DYNAMODB or AWS_ENDPOINT_URL (optional). Nothing else is
    // read: no file, no built-in key.
    static Made FromEnvironment(bool pollEachFrame = true);
    static Made Create(DynamoDBSettings settings, bool pollEachFrame = true);

    ~CurlDynamoDBClient() override;
    CurlDynamoDBClient(const CurlDynamoDBClient&) = delete;
    CurlDynamoDBClient& operator=(const CurlDynamoDBClient&) = delete;

    void PutItem(std::optional<std::string> tableName, std::shared_ptr<const DynamoDBItem> item,
                 DynamoDBCompletionCallback completion) override;
    void TransactWriteItems(TransactWriteItemsRequest request,
                            DynamoDBCompletionCallback completion) override;
    void Call(std::string_view operation, std::string body, DynamoDBCompletionCallback completion) override;

    // Never blocks. Cheap when nothing is in flight.
    void Poll();
    // Requests sent whose completion has not been called.
    size_t InFlight() const;

    const std::string& Endpoint() const;
    const std::string& Region() const;

private:
    struct Impl;
    CurlDynamoDBClient(DynamoDBSettings settings, bool pollEachFrame);
    void Send(std::string_view operation, std::string body, DynamoDBCompletionCallback completion);

    std::unique_ptr<Impl> _impl;
    FrameDriver::ScopedHook _pollHook;
};

}  // namespace Platform
