/*
 * Listens on a loopback port, publishes the address in `Url`, and answers one connection from a
 * background task. Listening begins in the constructor before the task does, so a client may
 * connect as soon as the object exists. `Request` hands over what the task read, and the
 * destructor waits for the task before closing the listener.
 */
#pragma once

#include "engine/core/text.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace platform {

/// A real HTTP server on the loopback address, good for one request.
class LoopbackServer {
public:
    /// It sends `reply` as it stands and hangs up. Without one it keeps the client waiting.
    explicit LoopbackServer(std::optional<std::string> reply) : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
        // Keeps HTTP clients that honour this variable from going through a proxy. It is set for
        // the whole process and stays set.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port is left at 0, so the system picks a free one; `getsockname` below writes it
        // back for `Url`.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const name = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listener, name, size) != 0 || listen(_listener, 1) != 0 || getsockname(_listener, name, &size) != 0)
            throw std::system_error(errno, std::generic_category());
        Url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        if (reply)
            _request = std::async(std::launch::async, &LoopbackServer::Serve, this, *reply);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        // On Linux this wakes a `Serve` still blocked in `accept`, which then returns an empty
        // request. Without it, the wait below would not end if no client had connected.
        shutdown(_listener, SHUT_RDWR);
        if (_request.valid())
            _request.wait();
        close(_listener);
    }

    /// The request as it came over the wire; empty if none comes within a few seconds.
    std::string Request() {
        // `get` empties the future, so a request can be fetched once, and only from a server that
        // was given a reply.
        return _request.wait_for(std::chrono::seconds(5)) == std::future_status::ready ? _request.get() : "";
    }

    std::string Url;

private:
    static bool IsWhole(std::string_view request) {
        const size_t headersEnd = request.find("\r\n\r\n");
        if (headersEnd == std::string_view::npos)
            return false;
        constexpr std::string_view Label = "Content-Length: ";
        const size_t label = request.find(Label);
        // A missing label is `npos`, which is not below `headersEnd`, so the length is 0. With the
        // headers ending at 60 and a length of 10, the request is whole at 74 bytes.
        const size_t length = label < headersEnd ? std::stoul(std::string(request.substr(label + Label.size()))) : 0;
        return request.size() >= headersEnd + 4 + length;
    }

    std::string Serve(const std::string& reply) const {
        std::string request;
        const int client = accept(_listener, nullptr, nullptr);
        if (client < 0)
            return request;
        char bytes[4096];
        for (ssize_t count; !IsWhole(request) && (count = recv(client, bytes, sizeof bytes, 0)) > 0;)
            request.append(bytes, static_cast<size_t>(count));
        // With `MSG_NOSIGNAL`, a client that has already hung up causes an error return and not a
        // `SIGPIPE` that would end the process.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
        return request;
    }

    int _listener;
    std::future<std::string> _request;
};

} // namespace platform
