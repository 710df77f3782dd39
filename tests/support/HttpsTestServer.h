#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace TestSupport {

// A self-signed certificate for "localhost" and 127.0.0.1, made at run time, written as PEM files.
struct TestCertificate {
    std::string certFile;
    std::string keyFile;
    // Writes the pair into `folder` under `stem`.pem / `stem`.key.
    static TestCertificate Make(const std::string& folder, const std::string& stem);
};

// A local HTTPS server on a free port of 127.0.0.1, answering GET `path` with the handler's
// body (status 200), on its own thread until it goes.
class HttpsTestServer {
public:
    using Handler = std::function<std::string(const std::string& query)>;
    HttpsTestServer(const TestCertificate& certificate, std::string path, Handler handler);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int Port() const { return m_port; }
    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(m_port); }

private:
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;
};

}  // namespace TestSupport
