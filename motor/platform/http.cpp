/*
 * Runs web requests as heap-held Request records in a map keyed by id, all sharing one libcurl
 * multi handle. get() prepares a request and stores it, even one that failed to start. poll() then
 * does the rest in a fixed order: drop requests whose owner is gone, collect early failures, move
 * transfers on, expire late ones, and call back last. Answers wait in a local list until the map
 * is no longer being walked, so a callback may call get() again.
 */
#include "motor/platform/http.hpp"

#include <curl/curl.h>

#include <cmath>
#include <vector>

#include "motor/core/log.hpp"
#include "motor/core/node.hpp"
#include "motor/core/object_id.hpp"

namespace motor {
namespace {

bool g_plain_http = false;
std::string g_ca_file;

// The function-local static runs curl_global_init once per process; later Http objects reuse its
// result.
bool curl_ready() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ok;
}

bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// libcurl holds raw pointers to this object (write target, private pointer, error buffer), so it
// must stay at one address while its transfer lives. The map therefore owns it through a
// unique_ptr.
struct Http::Request {
    uint64_t id = 0;
    uint64_t owner = 0;  // 0: no owner
    CURL* easy = nullptr;
    Callback done;
    std::string body;
    bool too_large = false;
    std::string early_error;  // set when the request could not start
    double timeout = 0.0;     // seconds of the tree's clock
    double elapsed = 0.0;
    char errbuf[CURL_ERROR_SIZE] = {};

    ~Request() {
        if (easy) curl_easy_cleanup(easy);
    }

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<Request*>(user);
        size_t n = size * count;
        // Checked before appending, so body never passes the cap: with 65000 bytes held, a chunk
        // of 600 would make 65600, above 65536, and is refused. The flag lets _finish tell this
        // abort from other write errors.
        if (r->body.size() + n > MAX_BODY_BYTES) {
            r->too_large = true;
            return 0;  // aborts the transfer
        }
        r->body.append(data, n);
        return n;
    }
};

Http::Http() {
    if (curl_ready()) _multi = curl_multi_init();
    if (!_multi) log_error("http: libcurl could not start; web requests will fail");
}

Http::~Http() {
    // Each easy handle leaves the multi handle before clear() frees it, and the multi handle goes
    // last.
    for (auto& [_, r] : _requests)
        if (r->easy && _multi) curl_multi_remove_handle(static_cast<CURLM*>(_multi), r->easy);
    _requests.clear();
    if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void Http::allow_plain_http_for_tests(bool allow) { g_plain_http = allow; }
void Http::set_ca_file_for_tests(const std::string& path) { g_ca_file = path; }

uint64_t Http::get(const Node* owner, const std::string& url, Callback done, double timeout_seconds) {
    auto r = std::make_unique<Request>();
    r->id = _next_id++;
    r->owner = owner ? owner->id() : 0;
    r->done = std::move(done);
    uint64_t id = r->id;

    bool scheme_ok = starts_with(url, "https://") || (g_plain_http && starts_with(url, "http://"));
    if (!scheme_ok) {
        r->early_error = "only https:// addresses can be fetched";
    } else if (!_multi || !(r->easy = curl_easy_init())) {
        r->early_error = "libcurl could not start the request";
    } else {
        // A time-out that is not finite or not above zero becomes 1 ms; 2.5 s becomes 2500 ms.
        // r->timeout is taken back from the rounded value so both clocks count to the same limit.
        long ms = std::isfinite(timeout_seconds) && timeout_seconds > 0.0 ? std::lround(timeout_seconds * 1000.0) : 1;
        r->timeout = static_cast<double>(ms) / 1000.0;
        CURL* e = r->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, g_plain_http ? "https,http" : "https");
        // Redirects are not followed: a 302 comes back as an Ok answer with status 302.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!g_ca_file.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, g_ca_file.c_str());
        // This stops a transfer whose announced length is over the cap; Request::write counts the
        // bytes that really arrive, which covers answers that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_BYTES));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Request::write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
        // Lets poll() get from a finished easy handle back to its Request.
        curl_easy_setopt(e, CURLOPT_PRIVATE, r.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r->errbuf);
        if (curl_multi_add_handle(static_cast<CURLM*>(_multi), e) != CURLM_OK)
            r->early_error = "libcurl could not start the request";
    }
    if (!r->early_error.empty()) {
        log_warn("http: GET " + url + ": " + r->early_error);
        // Here the handle is not part of the multi handle. Clearing the pointer keeps _drop and
        // the destructors from removing or freeing it again.
        if (r->easy) {
            curl_easy_cleanup(r->easy);
            r->easy = nullptr;
        }
    }
    _requests.emplace(id, std::move(r));
    return id;
}

void Http::_drop(uint64_t id) {
    auto it = _requests.find(id);
    if (it == _requests.end()) return;
    // Must come before erase, whose Request destructor frees the easy handle.
    if (it->second->easy && _multi) curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
    _requests.erase(it);
}

void Http::_finish(Request& r, int curl_code, HttpResponse& out) {
    auto code = static_cast<CURLcode>(curl_code);
    curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &out.status);
    if (code == CURLE_OK) {
        out.result = HttpResult::Ok;
        out.body = std::move(r.body);
        return;
    }
    // Tested first because an abort from Request::write reaches here as a write error, not as
    // CURLE_FILESIZE_EXCEEDED.
    if (r.too_large || code == CURLE_FILESIZE_EXCEEDED) {
        out.result = HttpResult::BodyTooLarge;
        out.error = "the body is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        out.result = HttpResult::TimedOut;
    } else {
        out.result = HttpResult::Failed;
    }
    // errbuf holds the more detailed text but may be empty; the generic text for the code then
    // stands in.
    if (out.error.empty()) out.error = r.errbuf[0] ? r.errbuf : curl_easy_strerror(code);
    char* url = nullptr;
    curl_easy_getinfo(r.easy, CURLINFO_EFFECTIVE_URL, &url);
    log_warn(std::string("http: GET ") + (url ? url : "?") + ": " + out.error);
}

void Http::frame(SceneTree& /*tree*/, double dt) {
    // With a time-out of 10 s and frames of 0.5 s, an unanswered request expires in the twentieth
    // frame at the latest.
    for (auto& [_, r] : _requests) r->elapsed += dt;
    poll();
}

void Http::poll() {
    // Requests whose owner is gone are dropped without an answer.
    std::vector<uint64_t> orphans;
    // Ids are gathered first because _drop erases from the map being walked.
    for (auto& [id, r] : _requests)
        if (r->owner != 0 && !object_alive(r->owner)) orphans.push_back(id);
    for (uint64_t id : orphans) _drop(id);

    // Holds what a callback needs after its Request is erased. The owner's id is kept for a second
    // check just before the call, since an earlier callback may have freed that node.
    struct Finished {
        uint64_t owner;
        Callback done;
        HttpResponse response;
    };
    std::vector<Finished> finished;
    for (auto it = _requests.begin(); it != _requests.end();) {
        if (!it->second->early_error.empty()) {
            HttpResponse resp;
            resp.error = it->second->early_error;
            finished.push_back({it->second->owner, std::move(it->second->done), std::move(resp)});
            it = _requests.erase(it);
        } else {
            ++it;
        }
    }

    if (_multi && !_requests.empty()) {
        auto* multi = static_cast<CURLM*>(_multi);
        int running = 0;
        // Does only the work that is ready now and returns without waiting for the network.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Request* r = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
            if (!r) continue;
            HttpResponse resp;
            // _finish reads the easy handle and the message, so it has to run before _drop, which
            // invalidates both.
            _finish(*r, msg->data.result, resp);
            finished.push_back({r->owner, std::move(r->done), std::move(resp)});
            _drop(r->id);
        }
    }

    // Out of time on the tree's clock.
    std::vector<uint64_t> late;
    // Runs after the transfers have moved on, so an answer completed in this same poll wins over
    // the time-out.
    for (auto& [id, r] : _requests)
        if (r->easy && r->elapsed >= r->timeout) late.push_back(id);
    for (uint64_t id : late) {
        Request& r = *_requests[id];
        HttpResponse resp;
        resp.result = HttpResult::TimedOut;
        resp.error = "no answer within " + std::to_string(r.timeout) + " s";
        char* url = nullptr;
        curl_easy_getinfo(r.easy, CURLINFO_EFFECTIVE_URL, &url);
        log_warn(std::string("http: GET ") + (url ? url : "?") + ": " + resp.error);
        finished.push_back({r.owner, std::move(r.done), std::move(resp)});
        _drop(id);
    }

    // Callbacks last: they may start new requests or free nodes.
    for (auto& f : finished)
        if (f.done && (f.owner == 0 || object_alive(f.owner))) f.done(f.response);
}

}  // namespace motor
