#include "tests/net/support/LoopbackServer.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

#include <stdexcept>
#include <unordered_map>

namespace net_test {

std::optional<std::string> ReceivedCall::Header(const std::string& key) const {
    for (const auto& [name, value] : metadata) {
        if (name == key)
            return value;
    }
    return std::nullopt;
}

namespace {

std::vector<std::byte> BytesOf(const grpc::ByteBuffer& buffer) {
    std::vector<grpc::Slice> slices;
    std::vector<std::byte> bytes;
    if (!buffer.Dump(&slices).ok())
        return bytes;
    for (const grpc::Slice& slice : slices) {
        const auto* begin = reinterpret_cast<const std::byte*>(slice.begin());
        bytes.insert(bytes.end(), begin, begin + slice.size());
    }
    return bytes;
}

}  // namespace

struct LoopbackServer::Impl {
    class Reactor;

    class Service final : public grpc::CallbackGenericService {
    public:
        explicit Service(Impl& impl) : impl_(impl) {}
        grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override;

    private:
        Impl& impl_;
    };

    class Reactor final : public grpc::ServerGenericBidiReactor {
    public:
        Reactor(Impl& impl, grpc::GenericCallbackServerContext* context) : impl_(impl), context_(context) {}
        void Begin() { StartRead(&request_); }
        void OnReadDone(bool ok) override {
            if (!ok) {
                Finish(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "no request"));
                return;
            }
            ReceivedCall call;
            call.method = context_->method();
            for (const auto& [key, value] : context_->client_metadata())
                call.metadata.emplace_back(std::string(key.data(), key.size()),
                                           std::string(value.data(), value.size()));
            call.body = BytesOf(request_);
            ScriptedAnswer answer;
            {
                std::lock_guard lock(impl_.mutex);
                impl_.calls.push_back(call);
                if (impl_.script)
                    answer = impl_.script(call);
            }
            switch (answer.kind) {
                case ScriptedAnswer::Kind::Reply: {
                    grpc::Slice slice(answer.body.data(), answer.body.size());
                    response_ = grpc::ByteBuffer(&slice, 1);
                    StartWriteAndFinish(&response_, grpc::WriteOptions(), grpc::Status::OK);
                    break;
                }
                case ScriptedAnswer::Kind::Status:
                    Finish(grpc::Status(static_cast<grpc::StatusCode>(answer.status), answer.message));
                    break;
                case ScriptedAnswer::Kind::Hold: {
                    std::lock_guard lock(stateMutex_);
                    held_ = true;
                    if (cancelled_)
                        EndHeld();
                    break;
                }
            }
        }
        void OnCancel() override {
            std::lock_guard lock(stateMutex_);
            cancelled_ = true;
            if (held_)
                EndHeld();
        }
        void OnDone() override { impl_.Drop(this); }

    private:
        // A held call the client cancelled: counted, then ended.
        void EndHeld() {
            {
                std::lock_guard lock(impl_.mutex);
                ++impl_.cancelled;
            }
            impl_.changed.notify_all();
            Finish(grpc::Status::CANCELLED);
        }

        Impl& impl_;
        grpc::GenericCallbackServerContext* context_;
        grpc::ByteBuffer request_;
        grpc::ByteBuffer response_;
        std::mutex stateMutex_;
        bool held_ = false;
        bool cancelled_ = false;
    };

    Impl() : service(*this) {}

    void Drop(Reactor* reactor) {
        std::unique_ptr<Reactor> done;
        std::lock_guard lock(mutex);
        auto found = reactors.find(reactor);
        if (found != reactors.end()) {
            done = std::move(found->second);
            reactors.erase(found);
        }
    }

    Service service;
    std::unique_ptr<grpc::Server> server;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<ReceivedCall> calls;
    Script script;
    int cancelled = 0;
    std::unordered_map<Reactor*, std::unique_ptr<Reactor>> reactors;
};

grpc::ServerGenericBidiReactor* LoopbackServer::Impl::Service::CreateReactor(
    grpc::GenericCallbackServerContext* context) {
    auto reactor = std::make_unique<Reactor>(impl_, context);
    Reactor* raw = reactor.get();
    {
        std::lock_guard lock(impl_.mutex);
        impl_.reactors.emplace(raw, std::move(reactor));
    }
    raw->Begin();
    return raw;
}

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    Start(false, {}, {});
}

LoopbackServer::LoopbackServer(const std::string& certificatePem, const std::string& keyPem)
    : impl_(std::make_unique<Impl>()) {
    Start(true, certificatePem, keyPem);
}

void LoopbackServer::Start(bool tls, const std::string& certificatePem, const std::string& keyPem) {
    grpc::ServerBuilder builder;
    std::shared_ptr<grpc::ServerCredentials> credentials = grpc::InsecureServerCredentials();
    if (tls) {
        grpc::SslServerCredentialsOptions options;
        options.pem_key_cert_pairs.push_back({keyPem, certificatePem});
        credentials = grpc::SslServerCredentials(options);
    }
    builder.AddListeningPort("127.0.0.1:0", credentials, &port_);
    builder.RegisterCallbackGenericService(&impl_->service);
    builder.SetMaxReceiveMessageSize(16 * 1024 * 1024);
    builder.SetMaxSendMessageSize(16 * 1024 * 1024);
    impl_->server = builder.BuildAndStart();
    if (!impl_->server || port_ == 0)
        throw std::runtime_error("the loopback test server did not start");
}

LoopbackServer::~LoopbackServer() {
    impl_->server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(1));
    impl_->server->Wait();
}

void LoopbackServer::SetScript(Script script) {
    std::lock_guard lock(impl_->mutex);
    impl_->script = std::move(script);
}

std::vector<ReceivedCall> LoopbackServer::Calls() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->calls;
}

size_t LoopbackServer::CallCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->calls.size();
}

int LoopbackServer::CancelledCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->cancelled;
}

bool LoopbackServer::WaitForCancelled(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->cancelled >= count; });
}

}  // namespace net_test
