#pragma once

#include <openssl/ssl.h>

#include <string>

namespace net_test {

// A self-signed certificate made for one test run, and a server TLS context that presents it.
class TestTls {
public:
    // altNames as OpenSSL writes them, e.g. "IP:127.0.0.1,DNS:localhost".
    explicit TestTls(const std::string& altNames = "IP:127.0.0.1,DNS:localhost");
    ~TestTls();
    TestTls(const TestTls&) = delete;
    TestTls& operator=(const TestTls&) = delete;

    // The certificate in PEM, to be trusted by a client.
    const std::string& CertificatePem() const { return pem_; }
    SSL_CTX* Context() const { return context_; }

private:
    std::string pem_;
    SSL_CTX* context_ = nullptr;
};

}  // namespace net_test
