/*
 * Sends signed DynamoDB requests over HTTP with curl's multi interface, without blocking the
 * caller. The factories check the settings and make the client. Each request becomes a Transfer
 * owned by Impl, and Send starts it at once. Poll moves the transfers on and is the only place
 * where completions run, so they arrive on the thread that polls and never from inside the call
 * that made the request. Requests that could not be started wait in Pending and are reported by
 * Poll as well.
 */
#include "platform/interface/CurlDynamoDBClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

#include "platform/interface/PlatformLog.h"

namespace Platform {
namespace {

// Limits one answer body to 16 MiB; CollectAnswer checks it before each append.
constexpr size_t kMaximumAnswerBytes = 16u << 20;

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Empty text fails, so this also serves as the check that a value is present.
bool AllOf(std::string_view text, bool (*allowed)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), allowed);
}

// The region becomes part of the host name and of the colon-separated signing string, so
// characters that could split either one are kept out.
bool IsRegionCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// What may stand in a header value without ending it.
bool IsHeaderCharacter(char c) {
    // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and be
    // refused as control characters.
    return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
}

// The operation name is put into a request header, so nothing but letters gets through.
bool IsOperationCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void InitialiseCurlOnce() {
    // Not thread-safe in curl itself; a function-local static makes the one call safe.
    static const CURLcode s_Init = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)s_Init;
}

// The endpoint as a URL curl will take: http or https, a host, no credentials, query or fragment.
std::optional<std::string> CheckEndpoint(const std::string& endpoint) {
    CURLU* url = curl_url();
    if (!url) return std::nullopt;
    std::optional<std::string> result;
    char* scheme = nullptr;
    char* host = nullptr;
    char* user = nullptr;
    char* password = nullptr;
    char* query = nullptr;
    char* fragment = nullptr;
    // With no flags set, curl does not guess a missing scheme, so an endpoint without one is
    // refused.
    if (curl_url_set(url, CURLUPART_URL, endpoint.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        // curl reports an absent part as an error code, so CURLUE_OK here means that the part is
        // present.
        const bool hasUser = curl_url_get(url, CURLUPART_USER, &user, 0) == CURLUE_OK;
        const bool hasPassword = curl_url_get(url, CURLUPART_PASSWORD, &password, 0) == CURLUE_OK;
        const bool hasQuery = curl_url_get(url, CURLUPART_QUERY, &query, 0) == CURLUE_OK;
        const bool hasFragment = curl_url_get(url, CURLUPART_FRAGMENT, &fragment, 0) == CURLUE_OK;
        const std::string_view schemeText = scheme;
        if ((schemeText == "http" || schemeText == "https") && *host && !hasUser && !hasPassword &&
            !hasQuery && !hasFragment) {
            char* full = nullptr;
            // The URL is taken back from curl in its assembled form, which for instance has a "/"
            // path when none was given.
            if (curl_url_get(url, CURLUPART_URL, &full, 0) == CURLUE_OK) result = full;
            curl_free(full);
        }
    }
    // curl_free accepts null, so parts that were never fetched need no check of their own.
    for (char* part : {scheme, host, user, password, query, fragment}) curl_free(part);
    curl_url_cleanup(url);
    return result;
}

std::string RegionEndpoint(const std::string& region) {
    // rfind from position 0 can match only at the start, so "cn-" further inside a region name
    // does not select the other domain.
    const bool china = region.rfind("cn-", 0) == 0;
    return "https://dynamodb." + region + (china ? ".amazonaws.com.cn/" : ".amazonaws.com/");
}

}  // namespace

// Holds everything that curl points into or that must outlive a single call, apart from the frame
// hook.
struct CurlDynamoDBClient::Impl {
    // One request with all that curl needs until it ends. curl keeps raw pointers to the object
    // and its body, so it is not copyable and lives behind a unique_ptr, whose target stays put
    // when the vector grows.
    struct Transfer {
        CURL* Easy = nullptr;
        curl_slist* Headers = nullptr;
        std::string Body;
        std::string Answer;
        DynamoDBCompletionCallback Completion;

        Transfer() = default;
        Transfer(const Transfer&) = delete;
        Transfer& operator=(const Transfer&) = delete;
        // The easy handle goes first, because it refers to the header list until it is cleaned up.
        ~Transfer() {
            if (Easy) curl_easy_cleanup(Easy);
            curl_slist_free_all(Headers);
        }
    };
    struct Failed {
        DynamoDBCompletionCallback Completion;
        std::string Error;
    };

    DynamoDBSettings Settings;
    std::string Url;
    std::string SigV4;
    CURLM* Multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> Transfers;
    std::vector<Failed> Pending;  // requests that could not be made, completed at the next poll
    // Poll copies this pointer and can still read the flag after a completion has destroyed the
    // client.
    std::shared_ptr<bool> Alive = std::make_shared<bool>(true);

    ~Impl() {
        *Alive = false;
        // Handles leave the multi handle before they are cleaned up, and the multi handle goes
        // last. Requests still running are dropped without calling their completions.
        for (const std::unique_ptr<Transfer>& transfer : Transfers)
            if (Multi && transfer->Easy) curl_multi_remove_handle(Multi, transfer->Easy);
        Transfers.clear();
        if (Multi) curl_multi_cleanup(Multi);
    }

    // curl calls this for each piece of the body, so the answer is built up over several calls.
    // Taking fewer bytes than offered makes curl end the transfer with a write error, which Poll
    // reports.
    static size_t CollectAnswer(char* data, size_t size, size_t count, void* target) {
        auto* transfer = static_cast<Transfer*>(target);
        const size_t bytes = size * count;
        // A short count aborts the transfer: an answer this large is no answer of the store.
        if (transfer->Answer.size() + bytes > kMaximumAnswerBytes) return 0;
        transfer->Answer.append(data, bytes);
        return bytes;
    }

    // Queues the failure and does not call back here, so a caller sees its completion at the same
    // point whether a request fails early or late.
    void Fail(DynamoDBCompletionCallback completion, std::string error) {
        Pending.push_back({std::move(completion), std::move(error)});
    }

    // Null when curl refused an option; the request then fails at the next poll.
    std::unique_ptr<Transfer> Prepare(std::string_view operation, std::string body) {
        auto transfer = std::make_unique<Transfer>();
        // The body is put in its final place before its address is given out, because curl does
        // not copy what CURLOPT_POSTFIELDS points to.
        transfer->Body = std::move(body);
        transfer->Easy = curl_easy_init();
        if (!transfer->Easy) return nullptr;
        const std::string target = "X-Amz-Target: DynamoDB_20120810." + std::string(operation);
        for (const std::string& header : {std::string("Content-Type: application/x-amz-json-1.0"), target}) {
            // On failure curl_slist_append returns null and leaves the old list alone, so the old
            // pointer is kept until the result is checked and the destructor can free it.
            curl_slist* grown = curl_slist_append(transfer->Headers, header.c_str());
            if (!grown) return nullptr;
            transfer->Headers = grown;
        }
        // Only temporary credentials come with a session token; without one the header is left
        // out.
        if (!Settings.SessionToken.empty()) {
            const std::string token = "X-Amz-Security-Token: " + Settings.SessionToken;
            curl_slist* grown = curl_slist_append(transfer->Headers, token.c_str());
            if (!grown) return nullptr;
            transfer->Headers = grown;
        }
        CURL* easy = transfer->Easy;
        // Redirects are not followed, so a 3xx status reaches the completion as an ordinary
        // response. Each request opens its own connection and closes it afterwards.
        bool ok = true;
        // After the first refused option the rest are skipped, and one check at the end covers
        // them all. curl_easy_setopt is variadic and converts nothing, so values must already have
        // the exact type, hence the L suffixes and casts.
        auto set = [&](CURLoption option, auto value) {
            ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        set(CURLOPT_URL, Url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_VERBOSE, 0L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_TIMEOUT_MS, Settings.TimeoutMilliseconds);
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->Body.size()));
        set(CURLOPT_POSTFIELDS, transfer->Body.c_str());
        set(CURLOPT_HTTPHEADER, transfer->Headers);
        // curl adds X-Amz-Date itself and signs every header given above.
        set(CURLOPT_AWS_SIGV4, SigV4.c_str());
        set(CURLOPT_USERNAME, Settings.AccessKeyId.c_str());
        set(CURLOPT_PASSWORD, Settings.SecretAccessKey.c_str());
        set(CURLOPT_WRITEFUNCTION, &CollectAnswer);
        set(CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
        set(CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
        if (!ok) return nullptr;
        return transfer;
    }
};

namespace {

// Exceptions stop here, so one failing completion does not keep the others in the same poll from
// running. An empty callback is allowed.
void Deliver(const DynamoDBCompletionCallback& completion, const DynamoDBCompletion& result) {
    if (!completion) return;
    try {
        completion(result);
    } catch (const std::exception& e) {
        Log(LogSeverity::Error, std::string("A cloud store completion failed: ") + e.what());
    } catch (...) {
        Log(LogSeverity::Error, "A cloud store completion failed with an unknown exception");
    }
}

}  // namespace

// Reads the usual AWS variables, where an unset variable counts the same as an empty one. The
// value checks are left to Create.
CurlDynamoDBClient::Made CurlDynamoDBClient::FromEnvironment(bool pollEachFrame) {
    auto read = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    DynamoDBSettings settings;
    settings.AccessKeyId = read("AWS_ACCESS_KEY_ID");
    settings.SecretAccessKey = read("AWS_SECRET_ACCESS_KEY");
    settings.SessionToken = read("AWS_SESSION_TOKEN");
    settings.Region = read("AWS_REGION");
    // The first name wins, and the general one is read only when it is empty; the endpoint below
    // works the same way.
    if (settings.Region.empty()) settings.Region = read("AWS_DEFAULT_REGION");
    settings.Endpoint = read("AWS_ENDPOINT_URL_DYNAMODB");
    if (settings.Endpoint.empty()) settings.Endpoint = read("AWS_ENDPOINT_URL");

    std::string missing;
    // Collects all the missing names, so that one message lists everything still to be set.
    auto need = [&](bool present, const char* what) {
        if (present) return;
        if (!missing.empty()) missing += ", ";
        missing += what;
    };
    need(!settings.AccessKeyId.empty(), "AWS_ACCESS_KEY_ID");
    need(!settings.SecretAccessKey.empty(), "AWS_SECRET_ACCESS_KEY");
    need(!settings.Region.empty(), "AWS_REGION or AWS_DEFAULT_REGION");
    if (!missing.empty()) return {nullptr, "The cloud store has no client: " + missing + " not set"};
    return Create(std::move(settings), pollEachFrame);
}

// Returns either a client or a null client with the reason. Values that end up in headers, the
// host name or the signing string are checked before any request can use them.
CurlDynamoDBClient::Made CurlDynamoDBClient::Create(DynamoDBSettings settings, bool pollEachFrame) {
    auto refuse = [](const char* why) {
        return Made{nullptr, std::string("The cloud store has no client: ") + why};
    };
    if (!AllOf(settings.AccessKeyId, IsLetterOrDigit))
        return refuse("the access key id (AWS_ACCESS_KEY_ID) must be letters and digits");
    if (settings.SecretAccessKey.empty()) return refuse("the secret key (AWS_SECRET_ACCESS_KEY) is empty");
    // AllOf is not used here because an empty token is valid.
    if (!std::all_of(settings.SessionToken.begin(), settings.SessionToken.end(), IsHeaderCharacter))
        return refuse("the session token (AWS_SESSION_TOKEN) holds control characters");
    if (!AllOf(settings.Region, IsRegionCharacter))
        return refuse(
            "the region (AWS_REGION, AWS_DEFAULT_REGION) must be lower-case letters, digits and '-'");
    if (settings.TimeoutMilliseconds <= 0) return refuse("the time-out must be positive");
    // Comes before the endpoint check, which is the first use of curl here.
    InitialiseCurlOnce();
    const std::string endpoint =
        settings.Endpoint.empty() ? RegionEndpoint(settings.Region) : settings.Endpoint;
    std::optional<std::string> url = CheckEndpoint(endpoint);
    if (!url)
        return refuse(
            "the endpoint (AWS_ENDPOINT_URL_DYNAMODB, AWS_ENDPOINT_URL) must be an http or https URL with a "
            "host "
            "and without user, password, query or fragment");
    // Keeps the form returned by curl, so Endpoint() can differ slightly from the text that was
    // configured.
    settings.Endpoint = *url;
    std::shared_ptr<CurlDynamoDBClient> client(new CurlDynamoDBClient(std::move(settings), pollEachFrame));
    // The client is dropped on this path, and Impl's destructor allows for a null Multi.
    if (!client->_impl->Multi) return refuse("curl could not make its transfer set");
    return {std::move(client), {}};
}

CurlDynamoDBClient::CurlDynamoDBClient(DynamoDBSettings settings, bool pollEachFrame)
    : _impl(std::make_unique<Impl>()) {
    _impl->Settings = std::move(settings);
    _impl->Url = _impl->Settings.Endpoint;
    // For the region eu-west-1 this gives "aws:amz:eu-west-1:dynamodb", which names the providers,
    // region and service that curl signs for.
    _impl->SigV4 = "aws:amz:" + _impl->Settings.Region + ":dynamodb";
    _impl->Multi = curl_multi_init();
    // Without the hook, the owner must call Poll itself, or no completion ever runs.
    if (pollEachFrame)
        _pollHook = FrameDriver::ScopedHook(
            FrameDriver::Process().AddPhaseHook(FramePhase::InputDispatch, [this] { Poll(); }));
}

// Defined here because destroying the unique_ptr needs the complete Impl type.
CurlDynamoDBClient::~CurlDynamoDBClient() = default;

void CurlDynamoDBClient::PutItem(std::optional<std::string> tableName,
                                 std::shared_ptr<const DynamoDBItem> item,
                                 DynamoDBCompletionCallback completion) {
    std::string body;
    try {
        // The item is turned into text before the call returns, so later changes to it do not
        // affect the request. dump throws on text that is not valid UTF-8.
        body = PutItemBody(tableName, item.get()).dump();
    } catch (const std::exception&) {
        _impl->Fail(std::move(completion), "the request holds text that is not UTF-8");
        return;
    }
    Send("PutItem", std::move(body), std::move(completion));
}

void CurlDynamoDBClient::TransactWriteItems(TransactWriteItemsRequest request,
                                            DynamoDBCompletionCallback completion) {
    std::string body;
    try {
        body = TransactWriteItemsBody(request).dump();
    } catch (const std::exception&) {
        _impl->Fail(std::move(completion), "the request holds text that is not UTF-8");
        return;
    }
    Send("TransactWriteItems", std::move(body), std::move(completion));
}

// The body is sent as given, without a check that it is JSON.
void CurlDynamoDBClient::Call(std::string_view operation, std::string body,
                              DynamoDBCompletionCallback completion) {
    Send(operation, std::move(body), std::move(completion));
}

void CurlDynamoDBClient::Send(std::string_view operation, std::string body,
                              DynamoDBCompletionCallback completion) {
    if (!AllOf(operation, IsOperationCharacter)) {
        _impl->Fail(std::move(completion), "the operation name must be letters");
        return;
    }
    std::unique_ptr<Impl::Transfer> transfer;
    try {
        transfer = _impl->Prepare(operation, std::move(body));
    } catch (const std::exception&) {
        transfer = nullptr;
    }
    // If adding the handle fails, the transfer is freed on return. The completion has not been
    // moved into it yet, so it can still go to Fail.
    if (!transfer || curl_multi_add_handle(_impl->Multi, transfer->Easy) != CURLM_OK) {
        _impl->Fail(std::move(completion), "curl could not prepare the request");
        return;
    }
    transfer->Completion = std::move(completion);
    _impl->Transfers.push_back(std::move(transfer));
    // Starts connecting now rather than at the next frame; whatever ends here is reported by the next poll.
    int running = 0;
    curl_multi_perform(_impl->Multi, &running);
}

// Delivers the queued failures first, then moves the transfers on and delivers those that ended. A
// completion may start new requests or even destroy the client.
void CurlDynamoDBClient::Poll() {
    Impl& impl = *_impl;
    if (impl.Transfers.empty() && impl.Pending.empty()) return;
    const std::shared_ptr<bool> alive = impl.Alive;

    std::vector<Impl::Failed> failed;
    // Swapping empties Pending before any callback, so a request that fails inside a completion
    // joins the next poll and does not disturb this loop.
    failed.swap(impl.Pending);
    for (const Impl::Failed& entry : failed) {
        DynamoDBCompletion result;
        result.Error = entry.Error;
        Deliver(entry.Completion, result);
        // Once the client is gone, impl refers to freed memory, so the method must leave at once;
        // completions not yet delivered are dropped.
        if (!*alive) return;
    }
    if (impl.Transfers.empty()) return;

    int running = 0;
    curl_multi_perform(impl.Multi, &running);
    // Ended transfers are gathered here before any callback, since a completion that calls Send
    // changes Transfers and the multi handle.
    std::vector<std::pair<std::unique_ptr<Impl::Transfer>, DynamoDBCompletion>> ended;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl.Multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Copied now because the message is no longer valid once the handle is removed from the
        // multi handle below.
        const CURLcode code = message->data.result;
        DynamoDBCompletion result;
        long status = 0;
        // An HTTP status such as 400 still counts as a response, so the completion has to look at
        // the status. Error is used only when no HTTP answer was received.
        if (code == CURLE_OK && curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
            status > 0) {
            result.Response = DynamoDBResponse{static_cast<int>(status), {}};
        } else {
            result.Error = code == CURLE_OK ? "the server sent no HTTP answer" : curl_easy_strerror(code);
        }
        curl_multi_remove_handle(impl.Multi, easy);
        auto it = std::find_if(impl.Transfers.begin(), impl.Transfers.end(),
                               [easy](const std::unique_ptr<Impl::Transfer>& t) { return t->Easy == easy; });
        if (it == impl.Transfers.end()) continue;
        // The body is moved, not copied, as the transfer does not need it any more.
        if (result.Response) result.Response->Body = std::move((*it)->Answer);
        ended.emplace_back(std::move(*it), std::move(result));
        impl.Transfers.erase(it);
    }
    for (auto& [transfer, result] : ended) {
        Deliver(transfer->Completion, result);
        if (!*alive) return;
    }
}

// Counts queued failures as well as running transfers. Requests whose completions are being
// delivered have already left both lists.
size_t CurlDynamoDBClient::InFlight() const {
    return _impl->Transfers.size() + _impl->Pending.size();
}

const std::string& CurlDynamoDBClient::Endpoint() const {
    return _impl->Settings.Endpoint;
}

const std::string& CurlDynamoDBClient::Region() const {
    return _impl->Settings.Region;
}

}  // namespace Platform
