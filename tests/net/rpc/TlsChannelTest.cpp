// TLS channels check the server's certificate: a server whose certificate no trusted authority signed
// is refused, while a client that trusts that certificate reaches it.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <memory>
#include <string>

#include "net/api/APIManager.h"
#include "net/rpc/ChannelProvider.h"
#include "net/services/AreaServiceClient.h"
#include "net/wire/WireCodec.h"
#include "tests/net/support/BlockingUnaryCall.h"
#include "tests/net/support/LoopbackServer.h"
#include "tests/net/support/NetFixture.h"

namespace {

// Checks that the game's channel refuses a TLS server whose certificate is only signed by itself.
// SelfSigned makes a certificate and key in memory, and the loopback server presents them to two
// clients. The first takes that certificate as its root and must get through, otherwise the second
// client's failure could come from a broken server. The second goes through the game's own channel
// and must end in a failed reply.
struct Pem {
    std::string certificate;
    std::string key;
};

std::string ToPem(BIO* bio) {
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, which is not null-terminated, so the text is
    // copied by length before the BIO is freed.
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(size));
}

// A self-signed certificate for 127.0.0.1 with a fresh P-256 key.
Pem SelfSigned() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // The field counts from zero, so 2 means X.509 version 3, the one that allows the extension
    // added below.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a minute ago until an hour from now, so a handshake right after creation falls
    // inside the period.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The name still belongs to the certificate: the entry is added in place and nothing is freed
    // here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Issuer and subject are the same, which lets the certificate act as its own root for the
    // trusting client.
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    // The clients connect to an IP address, which is matched against this extension. The common
    // name "localhost" would not cover 127.0.0.1.
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate.get(), names, -1);
    // The certificate took its own copy, so this one must be freed here.
    X509_EXTENSION_free(names);
    // Signing comes last because the signature covers the fields set above, and a later change
    // would invalidate it.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    std::unique_ptr<BIO, decltype(&BIO_free)> certificateText(BIO_new(BIO_s_mem()), BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> keyText(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(certificateText.get(), certificate.get());
    PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return {ToPem(certificateText.get()), ToPem(keyText.get())};
}

class TlsChannelTest : public net_test::NetFixture {};

TEST_F(TlsChannelTest, AServerWithACertificateNoTrustedAuthoritySignedIsRefused) {
    const Pem pem = SelfSigned();
    net_test::LoopbackServer server(pem.certificate, pem.key);
    server.SetScript([](const net_test::ReceivedCall&) {
        return net_test::ScriptedAnswer::Reply(wire::Encode(wire::ResponseResult{}));
    });
    const int port = server.Port();

    // The server works for a client that trusts its certificate.
    grpc::SslCredentialsOptions trusting;
    trusting.pem_root_certs = pem.certificate;
    auto trusted = grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::SslCredentials(trusting));
    const grpc::Status status =
        net_test::BlockingUnaryCall(trusted, "/IAreaServiceApi/FinishExplore", {}, {std::byte{0xC0}}).status;
    ASSERT_TRUE(status.ok()) << status.error_message();

    // The game's channel checks against the system's authorities and refuses it.
    Service::AreaServiceClient client(
        net::ChannelProvider::OpenGrpc("https://127.0.0.1:" + std::to_string(port), {}));
    // The handler turns the failed call into an ordinary reply instead of letting an exception
    // out. Its code is 0, so only IsSuccess and the message tell it from a success.
    engine::Task<wire::ResponseResult> call = APIManager::ApiHandler(
        client,
        [](Service::AreaServiceClient& c) { return c.FinishExplore("player-7", "token", 1, 4, "rq"); });
    const wire::ResponseResult reply = Await(call);
    EXPECT_FALSE(reply.IsSuccess);
    EXPECT_EQ(reply.FailCode, 0);
    EXPECT_FALSE(reply.FailMessage.value_or("").empty());
    EXPECT_EQ(server.CallCount(), 1u) << "only the trusting client's call got through";
}

}  // namespace
