/*
 * Makes a new P-256 key and a certificate signed with that same key, keeps the certificate as PEM
 * text and loads both into a server SSL_CTX. The public key, names and extensions have to be in
 * place before the signature, which covers them. LoopbackHttpServer keeps a plain pointer to this
 * object and asks for the context on each connection, so the object must outlive the server.
 */
#include "tests/engine/net/TestTls.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace net_test {
namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject. The "hash" key identifier is computed from the
    // subject's public key, so X509_set_pubkey has to come first.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Require(extension != nullptr, "extension");
    // The certificate stores its own copy, so the extension is freed here.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

}  // namespace

TestTls::TestTls(const std::string& altNames) {
    KeyPtr key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    CertPtr cert(X509_new());
    Require(cert != nullptr, "certificate");
    // The field counts from zero: 2 means X.509 v3, the version that has extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("brim test"),
                               -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), NID_subject_alt_name, altNames);
    Require(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signature");

    BioPtr bio(BIO_new(BIO_s_mem()));
    Require(bio && PEM_write_bio_X509(bio.get(), cert.get()) == 1, "pem");
    char* data = nullptr;
    // `data` points into the BIO's own memory, so the text is copied while `bio` still lives.
    const long size = BIO_get_mem_data(bio.get(), &data);
    pem_.assign(data, static_cast<size_t>(size));

    context_ = SSL_CTX_new(TLS_server_method());
    Require(context_ != nullptr, "context");
    // The context takes its own references to certificate and key, so both outlive the local
    // pointers.
    Require(SSL_CTX_use_certificate(context_, cert.get()) == 1, "use certificate");
    Require(SSL_CTX_use_PrivateKey(context_, key.get()) == 1, "use key");
}

TestTls::~TestTls() {
    SSL_CTX_free(context_);
}

}  // namespace net_test
