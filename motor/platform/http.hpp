#pragma once
// HTTPS GET without threads: libcurl's multi interface, polled once per frame
// on the main thread (the tree's server<Http>() polls in frame()). Certificate
// checks stay on; every request has a time-out and a cap on the body size.
// The time-out counts both the wall clock (libcurl's own) and the tree's
// clock (the frame times), whichever runs out first, so a headless run sees
// it at the same frame every time.
// The answer comes through a callback from a later poll, never from get()
// itself, and only while the request's owner node lives: a request whose
// owner is freed is dropped without a call.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "motor/core/server.hpp"

namespace motor {

class Node;

enum class HttpResult {
    Ok,           // an answer came (whatever its status)
    Failed,       // no answer: refused address, connection, certificate, ...
    TimedOut,     // no whole answer within the time-out
    BodyTooLarge  // the body passed MAX_BODY_BYTES; it is dropped
};

struct HttpResponse {
    HttpResult result = HttpResult::Failed;
    long status = 0;    // the HTTP status; 0 without an answer
    std::string body;   // only with HttpResult::Ok
    std::string error;  // why it failed, for the log
};

class Http : public Server {
public:
    static constexpr double DEFAULT_TIMEOUT = 10.0;  // seconds
    static constexpr size_t MAX_BODY_BYTES = 64 * 1024;

    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http() override;

    // Starts a GET of an https:// address. owner may be null (the callback
    // then always runs). A request that cannot start still answers, with
    // HttpResult::Failed, from the next poll. Returns the request's id.
    uint64_t get(const Node* owner, const std::string& url, Callback done, double timeout_seconds = DEFAULT_TIMEOUT);
    // Requests not answered yet.
    size_t pending() const { return _requests.size(); }
    // Moves every transfer on and delivers what finished.
    void poll();

    // Counts the frame time against every request's time-out, then polls.
    void frame(SceneTree& tree, double dt) override;

    // Test seams: plain http:// addresses (a local test server), and the
    // certificate authority file that verifies peers instead of the system's.
    static void allow_plain_http_for_tests(bool allow);
    static void set_ca_file_for_tests(const std::string& path);

private:
    struct Request;
    void _finish(Request& r, int curl_code, HttpResponse& out);
    void _drop(uint64_t id);

    void* _multi = nullptr;  // CURLM*
    std::map<uint64_t, std::unique_ptr<Request>> _requests;
    uint64_t _next_id = 1;
};

}  // namespace motor
