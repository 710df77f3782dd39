#include "Engine/Net/Http.h"

#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/World.h"

namespace Engine::Net {
namespace {

struct ParsedUrl {
    std::string schemeHostPort;  // "https://host:port"
    std::string pathAndQuery;    // "/path?query"
};

bool Parse(const std::string& url, ParsedUrl& out) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    const std::string name = url.substr(0, scheme);
    if (name != "http" && name != "https") return false;
    const auto pathStart = url.find('/', scheme + 3);
    const std::string authority =
        url.substr(scheme + 3, pathStart == std::string::npos ? std::string::npos : pathStart - scheme - 3);
    if (authority.empty()) return false;
    out.schemeHostPort = name + "://" + authority;
    out.pathAndQuery = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    return true;
}

HttpResponse Fetch(const std::string& url, const HttpRequestOptions& options) {
    HttpResponse response;
    ParsedUrl parsed;
    if (!Parse(url, parsed)) {
        response.error = "not an http(s) address: " + url;
        return response;
    }
    httplib::Client client(parsed.schemeHostPort);
    const auto seconds = static_cast<time_t>(options.timeoutSeconds);
    const auto micros = static_cast<time_t>((options.timeoutSeconds - static_cast<double>(seconds)) * 1e6);
    client.set_connection_timeout(seconds, micros);
    client.set_read_timeout(seconds, micros);
    client.set_write_timeout(seconds, micros);
    if (IsHttps(url)) {
        client.enable_server_certificate_verification(true);
        if (!options.caCertFile.empty()) client.set_ca_cert_path(options.caCertFile.c_str());
    }
    auto result = client.Get(parsed.pathAndQuery.c_str());
    if (!result) {
        response.error = httplib::to_string(result.error());
        if (IsHttps(url)) {
            const long verify = client.get_openssl_verify_result();
            if (verify != X509_V_OK) response.error += std::string(": ") + X509_verify_cert_error_string(verify);
        }
        return response;
    }
    response.status = result->status;
    response.body = result->body;
    response.ok = result->status >= 200 && result->status < 300;
    if (!response.ok) response.error = "HTTP " + std::to_string(result->status);
    return response;
}

// Worker threads of one world; joined when the world goes, before its post queue does.
struct Workers {
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex mutex;
    std::vector<Worker> threads;
    // Joins the workers that have finished (called with the mutex held).
    void Reap() {
        for (size_t i = 0; i < threads.size();) {
            if (threads[i].done->load()) {
                threads[i].thread.join();
                threads.erase(threads.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    ~Workers() {
        std::vector<Worker> running;
        {
            std::lock_guard lock(mutex);
            running.swap(threads);
        }
        for (auto& w : running)
            if (w.thread.joinable()) w.thread.join();
    }
};

Workers& WorkersOf(World& world) {
    auto& slot = world.ModuleState(typeid(Workers));
    if (!slot) slot = std::make_shared<Workers>();
    return *static_cast<Workers*>(slot.get());
}

}  // namespace

bool IsHttps(const std::string& url) { return url.rfind("https://", 0) == 0; }

Task<HttpResponse> Get(const std::string& url, const HttpRequestOptions& options) {
    World& world = World::Current();
    TaskCompletionSource<HttpResponse> source;
    Task<HttpResponse> task = source.Task();
    Workers& workers = WorkersOf(world);
    std::lock_guard lock(workers.mutex);
    workers.Reap();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([url, options, source, done, &world]() mutable {
        HttpResponse response = Fetch(url, options);
        world.Post([source, response = std::move(response)]() mutable { source.TrySetResult(std::move(response)); });
        done->store(true);
    });
    workers.threads.push_back({std::move(thread), std::move(done)});
    return task;
}

}  // namespace Engine::Net
