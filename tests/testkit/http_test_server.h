#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests of the web requests: each
// path answers with a status and a body, optionally late, or cut off after some bytes.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testkit {

class HttpTestServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        int delayMs = 0;       // wait before answering
        long cutAfter = -1;    // >= 0: close the connection after this many body bytes
        bool endless = false;  // the body, over and over without end (no length), until the client goes
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    bool Running() const { return _listen >= 0; }
    int Port() const { return _port; }
    std::string Url(const std::string& path) const;  // "http://127.0.0.1:PORT" + path
    void Serve(const std::string& path, Route route);
    int Requests(const std::string& path) const;
    // The most requests that were being answered at one time.
    int MostAtOnce() const { return _mostAtOnce; }

private:
    void Accept();
    void Answer(int client);

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _atOnce{0}, _mostAtOnce{0};
    mutable std::mutex _mutex;
    std::map<std::string, Route> _routes;
    std::map<std::string, int> _requests;
    std::thread _thread;
};

}  // namespace testkit
