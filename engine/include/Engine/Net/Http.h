#pragma once
#include <string>

#include "Engine/Task.h"

namespace Engine::Net {

struct HttpResponse {
    // True when a response arrived with a 2xx status.
    bool ok = false;
    // HTTP status, 0 when no response arrived (connection, TLS or address failure).
    int status = 0;
    std::string body;
    // Readable reason when `ok` is false.
    std::string error;
};

struct HttpRequestOptions {
    // HTTPS: certificate authorities to trust instead of the system's (a PEM file); empty = system.
    std::string caCertFile;
    // Connection and read timeouts.
    double timeoutSeconds = 30.0;
};

// GET `url` ("http://host[:port]/path?query" or "https://..."). The request runs on a worker
// thread; the task completes on the main thread at the task point of a later frame. HTTPS
// verifies the server's certificate chain and host name. The world joins its workers when it goes.
Task<HttpResponse> Get(const std::string& url, const HttpRequestOptions& options = {});

// True for an "https://" address.
bool IsHttps(const std::string& url);

}  // namespace Engine::Net
