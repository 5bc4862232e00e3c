/*
 * The constructor opens a listening socket and starts a thread that polls it; each accepted
 * connection gets its own thread, which reads the request's head, counts it, copies its route and
 * writes one response. Tests and answering threads share the routes and counts under _mutex, while
 * the stop flag and the tallies are atomics. Paths are looked up per request, so a route can be
 * added or replaced while the server runs. The destructor raises _stop and joins the accepting
 * thread, which first joins the answers.
 */
#include "testkit/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "platform/services/curl/curl_transport.h"

namespace testkit {
namespace {

bool SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // send may take only part of the data, hence the loop; MSG_NOSIGNAL makes a closed
        // connection an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

HttpTestServer::HttpTestServer() {
    services::curl::Install();  // a server to answer is of use only with the game's own transport
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listen < 0) return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname reads back after bind.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0 ||
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(_listen);
        _listen = -1;
        return;
    }
    _port = ntohs(addr.sin_port);
    _thread = std::thread([this] { Accept(); });
}

HttpTestServer::~HttpTestServer() {
    _stop = true;
    // Joined before the close below, because Accept polls _listen until it sees _stop, at most
    // about 50 ms later.
    if (_thread.joinable()) _thread.join();
    if (_listen >= 0) ::close(_listen);
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void HttpTestServer::Serve(const std::string& path, Route route) {
    std::lock_guard lock(_mutex);
    _routes[path] = std::move(route);
}

int HttpTestServer::Requests(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _requests.find(path);
    return it == _requests.end() ? 0 : it->second;
}

void HttpTestServer::Accept() {
    std::vector<std::thread> answers;
    while (!_stop) {
        pollfd p{_listen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        int client = ::accept(_listen, nullptr, nullptr);
        if (client < 0) continue;
        // Each answer on its own thread, so a slow one does not hold up the others.
        answers.emplace_back([this, client] {
            int now = ++_atOnce;
            // A failed exchange reloads most: with now 3 and most 2, if another thread stores 4
            // first, most becomes 4 and the loop ends without lowering the peak.
            for (int most = _mostAtOnce; now > most && !_mostAtOnce.compare_exchange_weak(most, now);) {
            }
            Answer(client);
            --_atOnce;
            ::close(client);
        });
    }
    for (auto& t : answers) t.join();
}

void HttpTestServer::Answer(int client) {
    std::string request;
    char buffer[2048];
    // A busy machine may be slow to send the request: it is waited for while the server runs, up to
    // a deadline that only a client that never sends reaches.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        if (_stop || std::chrono::steady_clock::now() > giveUp) return;
        pollfd p{client, POLLIN, 0};
        const int ready = ::poll(&p, 1, 50);
        if (ready < 0) return;
        if (ready == 0) continue;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /a HTTP/1.1" gives start 3 and end 6, so the path is "/a"; a query string would stay
    // part of it.
    size_t start = request.find(' '), end = start == std::string::npos ? start : request.find(' ', start + 1);
    if (end == std::string::npos) return;
    std::string path = request.substr(start + 1, end - start - 1);
    Route route;
    {
        std::lock_guard lock(_mutex);
        ++_requests[path];
        auto it = _routes.find(path);
        // Copied, so the lock is not held through the delay and the sending.
        route = it == _routes.end() ? Route{404, "not found"} : it->second;
    }
    for (int waited = 0; waited < route.delayMs && !_stop; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Without a length, the client takes the body to last until the connection closes.
    std::string length = route.endless ? "" : "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                       "\r\nContent-Type: application/octet-stream\r\n" + length + "Connection: close\r\n\r\n";
    if (!SendAll(client, head.data(), head.size())) return;
    if (route.endless) {
        while (!_stop && !route.body.empty() && SendAll(client, route.body.data(), route.body.size())) {
        }
        return;
    }
    // The header still announces the full size: a body of 100 with cutAfter 40 promises 100 bytes
    // and sends 40.
    size_t bytes =
        route.cutAfter >= 0 ? std::min(route.body.size(), static_cast<size_t>(route.cutAfter)) : route.body.size();
    SendAll(client, route.body.data(), bytes);
}

}  // namespace testkit
