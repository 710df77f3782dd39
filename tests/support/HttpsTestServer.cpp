/*
 * Provides a real TLS endpoint on the local machine for tests of HTTPS clients. Make creates a key
 * and a self-signed certificate and writes both as PEM files, which the server's constructor then
 * loads. The constructor binds the port, starts the listening thread and waits for it, so requests
 * can follow at once; the destructor stops the server and joins the thread. The handler runs on
 * the server's side, not on the test's thread.
 */
#include "support/HttpsTestServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <stdexcept>

namespace TestSupport {
namespace {

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject, because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("certificate extension");
    // OpenSSL adds a copy at the end of the list, so the local extension still has to be freed.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

}  // namespace

TestCertificate TestCertificate::Make(const std::string& folder, const std::string& stem) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("key generation failed");
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    // Certificates made in one process share an issuer name, so a rising serial keeps them
    // distinguishable.
    static long serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    // Valid from an hour ago until a day ahead, which tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    // BaseUrl uses the numeric address, and host checks for that need the IP entry; the common
    // name alone wouldn't do.
    AddExtension(cert, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // Signing comes last because the signature covers the fields and extensions set above.
    if (X509_sign(cert, key, EVP_sha256()) == 0) throw std::runtime_error("signing failed");

    TestCertificate out{folder + "/" + stem + ".pem", folder + "/" + stem + ".key"};
    BIO* certBio = BIO_new_file(out.certFile.c_str(), "w");
    BIO* keyBio = BIO_new_file(out.keyFile.c_str(), "w");
    const bool written = certBio && keyBio && PEM_write_bio_X509(certBio, cert) &&
                         PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
    // Freeing closes the files and flushes them. It comes before the check on written, so a failed
    // write releases everything too; BIO_free accepts null.
    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!written) throw std::runtime_error("writing the certificate failed");
    return out;
}

HttpsTestServer::HttpsTestServer(const TestCertificate& certificate, std::string path, Handler handler)
    : m_server(std::make_unique<httplib::SSLServer>(certificate.certFile.c_str(), certificate.keyFile.c_str())) {
    if (!m_server->is_valid()) throw std::runtime_error("HTTPS server could not load its certificate");
    m_server->Get(path, [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        std::string query;
        // Rebuilds the query from decoded parameters, so "?a=1&b=2" reaches the handler as
        // "a=1&b=2", and no parameters give an empty string.
        for (const auto& [key, value] : request.params) query += (query.empty() ? "" : "&") + key + "=" + value;
        response.set_content(handler(query), "text/plain");
    });
    // Bound here and not on the thread, so the port is known when the constructor returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("no free port");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Waits at most 500 times 2 ms, about a second, for the listening loop to start.
    for (int i = 0; i < 500 && !m_server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

HttpsTestServer::~HttpsTestServer() {
    // Stopping ends the listening loop, without which the join would wait forever.
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace TestSupport
