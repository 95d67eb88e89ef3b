#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Kiro::Testing {

// Binds a loopback socket to a free port; -1 when none could be had.
inline int BindLoopback(uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// A free loopback port that nothing listens on (bound, then let go).
inline uint16_t UnusedLoopbackPort() {
    uint16_t port = 0;
    const int fd = BindLoopback(port);
    if (fd < 0) throw std::runtime_error("no free loopback port");
    ::close(fd);
    return port;
}

// Waits (bounded) until something accepts connections on the loopback port.
inline bool WaitForLoopbackPort(uint16_t port, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        const bool open =
            fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) ::close(fd);
        if (open) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// An HTTP server on a loopback port that answers each request as told, one connection at a time per thread:
// with a status and a body, late (once released), never, half (an answer shorter than its Content-Length,
// then a clean close), by closing without a word, or by resetting the connection in the middle of an answer.
// It keeps every request it read. Everything it does is bounded: it stops, closing what is open, when it
// goes.
class FaultServer {
public:
    enum class Kind { Answer, Late, Never, Half, Close, Reset };
    struct Behaviour {
        Kind What = Kind::Answer;
        int Status = 200;
        std::string Body = "{}";
    };
    struct Request {
        std::string Method;
        std::string Target;
        std::multimap<std::string, std::string> Headers;  // names in lower case
        std::string Body;

        std::string Header(const std::string& name) const {
            auto it = Headers.find(name);
            return it == Headers.end() ? std::string() : it->second;
        }
    };

    FaultServer() {
        _listener = BindLoopback(_port);
        if (_listener < 0 || ::listen(_listener, 16) != 0)
            throw std::runtime_error("the fault server cannot listen");
        _acceptor = std::thread([this] { Accept(); });
    }
    ~FaultServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            _released = true;
        }
        _changed.notify_all();
        _acceptor.join();
        for (std::thread& connection : _connections) connection.join();
        ::close(_listener);
    }
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    uint16_t Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

    // The next requests, in order, are answered so; once the queue is empty, with 200 and "{}".
    void Then(Behaviour behaviour) {
        std::lock_guard lock(_mutex);
        _script.push_back(std::move(behaviour));
    }
    // Lets late answers go.
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _changed.notify_all();
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Accept() {
        for (;;) {
            {
                std::lock_guard lock(_mutex);
                if (_stopping) return;
            }
            pollfd ready{_listener, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            const int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            _connections.emplace_back([this, connection] { Serve(connection); });
        }
    }

    // Reads one request; false when the peer went or the server stops first.
    bool Read(int fd, Request& request) {
        std::string data;
        size_t headerEnd = std::string::npos;
        size_t wanted = 0;
        char buffer[16384];
        for (int waited = 0; waited < 250; ++waited) {  // at most 5 s
            {
                std::lock_guard lock(_mutex);
                if (_stopping) return false;
            }
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            data.append(buffer, static_cast<size_t>(got));
            // Not HTTP (a TLS handshake, say): hang up at once.
            if (!std::isupper(static_cast<unsigned char>(data[0]))) return false;
            if (headerEnd == std::string::npos) {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd == std::string::npos) continue;
                Parse(data.substr(0, headerEnd), request);
                wanted = static_cast<size_t>(std::stoul("0" + request.Header("content-length")));
            }
            if (data.size() >= headerEnd + 4 + wanted) {
                request.Body = data.substr(headerEnd + 4, wanted);
                return true;
            }
        }
        return false;
    }

    static void Parse(const std::string& head, Request& request) {
        size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const size_t space = first.find(' ');
        request.Method = first.substr(0, space);
        request.Target = first.substr(space + 1, first.rfind(' ') - space - 1);
        while (lineEnd != std::string::npos) {
            const size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            const std::string line =
                head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            size_t valueStart = colon + 1;
            while (valueStart < line.size() && line[valueStart] == ' ') ++valueStart;
            request.Headers.emplace(name, line.substr(valueStart));
        }
    }

    static void SendAll(int fd, const std::string& text) {
        size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    static std::string Answer(int status, const std::string& body, size_t declaredLength) {
        return "HTTP/1.1 " + std::to_string(status) +
               " Scripted\r\nContent-Type: application/x-amz-json-1.0\r\n" +
               "Content-Length: " + std::to_string(declaredLength) + "\r\n\r\n" + body;
    }

    void Serve(int fd) {
        Request request;
        if (!Read(fd, request)) {
            ::close(fd);
            return;
        }
        Behaviour behaviour;
        {
            std::lock_guard lock(_mutex);
            _requests.push_back(request);
            if (!_script.empty()) {
                behaviour = std::move(_script.front());
                _script.pop_front();
            }
        }
        _changed.notify_all();
        switch (behaviour.What) {
            case Kind::Answer:
                SendAll(fd, Answer(behaviour.Status, behaviour.Body, behaviour.Body.size()));
                break;
            case Kind::Late: {
                std::unique_lock lock(_mutex);
                _changed.wait_for(lock, std::chrono::seconds(30), [&] { return _released; });
                lock.unlock();
                SendAll(fd, Answer(behaviour.Status, behaviour.Body, behaviour.Body.size()));
                break;
            }
            case Kind::Never: {
                std::unique_lock lock(_mutex);
                _changed.wait_for(lock, std::chrono::seconds(30), [&] { return _stopping; });
                break;
            }
            case Kind::Half:
                SendAll(fd, Answer(behaviour.Status, behaviour.Body, behaviour.Body.size() + 100));
                break;
            case Kind::Close:
                break;
            case Kind::Reset: {
                SendAll(fd, Answer(behaviour.Status, behaviour.Body, behaviour.Body.size() + 100));
                // Closing with a zero linger time resets the connection instead of ending it.
                linger reset{1, 0};
                ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                break;
            }
        }
        ::close(fd);
    }

    uint16_t _port = 0;
    int _listener = -1;
    std::thread _acceptor;
    std::vector<std::thread> _connections;  // touched by the acceptor thread only, then joined
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Behaviour> _script;
    std::vector<Request> _requests;
    bool _released = false;
    bool _stopping = false;
};

}  // namespace Kiro::Testing
