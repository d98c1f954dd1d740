/*
 * Runs a gRPC callback server that treats each incoming stream as one unary call. The service
 * makes a reactor per call; the reactor reads one message, passes it with path and metadata to the
 * handler, and finishes with the reply or a status. A shared set owns the reactors until gRPC
 * reports them done, and the service, the set and the server live together from a successful Start
 * to Shutdown.
 */
#include "tools/devserver/DevGameServer.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "net/rpc/ChannelTarget.h"

namespace {

std::vector<std::byte> BytesOf(const grpc::ByteBuffer& buffer) {
    // A buffer that cannot be dumped gives an empty vector, which the handler then sees as an
    // empty request body.
    std::vector<grpc::Slice> slices;
    std::vector<std::byte> bytes;
    if (!buffer.Dump(&slices).ok())
        return bytes;
    bytes.reserve(buffer.Length());
    for (const grpc::Slice& slice : slices) {
        const auto* begin = reinterpret_cast<const std::byte*>(slice.begin());
        bytes.insert(bytes.end(), begin, begin + slice.size());
    }
    return bytes;
}

// The reply's bytes go to gRPC as they are, without a copy; the slice frees them when gRPC is done.
grpc::ByteBuffer ReplyBuffer(std::vector<std::byte> body) {
    using Body = std::vector<std::byte>;
    // An empty body still becomes a real message, made of one slice of length zero, and needs no
    // owner on the heap.
    if (body.empty()) {
        grpc::Slice empty(body.data(), 0);
        return grpc::ByteBuffer(&empty, 1);
    }
    // The vector moves to the heap so that its data stays at one address while gRPC sends it.
    // Address and size are read beforehand, because release() gives up the pointer within the same
    // argument list, where the order of evaluation is not fixed.
    auto owned = std::make_unique<Body>(std::move(body));
    void* data = owned->data();
    const size_t size = owned->size();
    grpc::Slice slice(
        data, size, [](void* bytes) { const std::unique_ptr<Body> freed(static_cast<Body*>(bytes)); },
        owned.release());
    return grpc::ByteBuffer(&slice, 1);
}

class UnaryReactor;

// Owns the reactors of the calls in progress; a reactor is dropped when gRPC is done with it.
class ReactorSet {
public:
    UnaryReactor* Add(std::unique_ptr<UnaryReactor> reactor);
    void Drop(UnaryReactor* reactor);

private:
    std::mutex mutex_;
    std::unordered_map<UnaryReactor*, std::unique_ptr<UnaryReactor>> reactors_;
};

// One unary call on the generic bidi stream: read the request, answer once, finish.
class UnaryReactor final : public grpc::ServerGenericBidiReactor {
public:
    UnaryReactor(grpc::GenericCallbackServerContext* context, DevRequestHandler& handler, ReactorSet& owner)
        : context_(context), handler_(handler), owner_(owner) {}

    // The request buffer is a member because the read completes after this method has returned.
    void Begin() { StartRead(&request_); }

    void OnReadDone(bool ok) override {
        if (!ok) {
            Finish(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "no request message"));
            return;
        }
        DevCall call;
        call.path = context_->method();
        // gRPC gives the method as "/Service/Method"; without the leading slash it has the form
        // the handler's paths use, "Service/Method".
        if (!call.path.empty() && call.path.front() == '/')
            call.path.erase(0, 1);
        for (const auto& [key, value] : context_->client_metadata())
            call.metadata.emplace_back(std::string(key.data(), key.size()),
                                       std::string(value.data(), value.size()));
        call.body = BytesOf(request_);
        DevAnswer answer = handler_.Handle(call);
        if (answer.status != DevAnswer::Ok) {
            Finish(grpc::Status(static_cast<grpc::StatusCode>(answer.status), answer.message));
            return;
        }
        // The reply is kept in a member too, since the write goes on after this callback ends.
        response_ = ReplyBuffer(std::move(answer.body));
        StartWriteAndFinish(&response_, grpc::WriteOptions(), grpc::Status::OK);
    }

    // Last thing gRPC does with the reactor.
    void OnDone() override { owner_.Drop(this); }

private:
    grpc::GenericCallbackServerContext* context_;
    DevRequestHandler& handler_;
    ReactorSet& owner_;
    grpc::ByteBuffer request_;
    grpc::ByteBuffer response_;
};

UnaryReactor* ReactorSet::Add(std::unique_ptr<UnaryReactor> reactor) {
    std::lock_guard lock(mutex_);
    // The raw pointer is taken before the move, as it is both the map key and the return value.
    UnaryReactor* raw = reactor.get();
    reactors_.emplace(raw, std::move(reactor));
    return raw;
}

// Called from the reactor's own OnDone, so the reactor is destroyed in here and nothing may touch
// it afterwards. The owner is moved to a local outside the locked block, which puts the
// destruction after the unlock.
void ReactorSet::Drop(UnaryReactor* reactor) {
    std::unique_ptr<UnaryReactor> done;
    {
        std::lock_guard lock(mutex_);
        auto found = reactors_.find(reactor);
        if (found == reactors_.end())
            return;
        done = std::move(found->second);
        reactors_.erase(found);
    }
}

class GenericService final : public grpc::CallbackGenericService {
public:
    explicit GenericService(DevRequestHandler& handler) : handler_(handler) {}
    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
        // The set owns the reactor before its first read starts, so OnDone finds an entry to drop.
        UnaryReactor* reactor = reactors_.Add(std::make_unique<UnaryReactor>(context, handler_, reactors_));
        reactor->Begin();
        return reactor;
    }

private:
    DevRequestHandler& handler_;
    ReactorSet reactors_;
};

}  // namespace

// The service is declared before the server, so members are destroyed in the order server, then
// service, and the server never outlives the service registered with it.
struct DevGameServer::Running {
    explicit Running(DevRequestHandler& handler) : service(handler) {}
    GenericService service;
    std::unique_ptr<grpc::Server> server;
};

DevGameServer::DevGameServer(DevRequestHandler& handler) : handler_(handler) {}

DevGameServer::~DevGameServer() {
    Shutdown();
}

int DevGameServer::Start(const std::string& host, int port, std::string* error) {
    if (!net::IsLoopbackHost(host)) {
        if (error != nullptr)
            *error = "the development server listens on loopback addresses only";
        return 0;
    }
    // Built in a local and moved into running_ at the end, so a failed start leaves the member as
    // it was.
    auto running = std::make_unique<Running>(handler_);
    grpc::ServerBuilder builder;
    // gRPC writes the bound port here during BuildAndStart: the one the system chose when port 0
    // was asked for, and 0 when binding failed.
    int selected = 0;
    net::ChannelTarget target{host, port, false};
    builder.AddListeningPort(target.Authority(), grpc::InsecureServerCredentials(), &selected);
    builder.RegisterCallbackGenericService(&running->service);
    builder.SetMaxReceiveMessageSize(MaxMessageBytes);
    builder.SetMaxSendMessageSize(MaxMessageBytes);
    // The game's channels ping every 5 s while a call runs.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS, 4000);
    // With zero strikes allowed, gRPC does not close a connection for pinging too often.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0);
    running->server = builder.BuildAndStart();
    if (!running->server || selected == 0) {
        if (error != nullptr)
            *error = "the development server could not listen on " + target.Authority();
        return 0;
    }
    running_ = std::move(running);
    return selected;
}

void DevGameServer::Shutdown() {
    // Lets the destructor run after an explicit Shutdown, or without any successful Start.
    if (!running_)
        return;
    // Calls still running after two seconds are cancelled. Wait then returns once the server has
    // stopped, and only after that may the service and its reactors be freed.
    running_->server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
    running_->server->Wait();
    running_.reset();
}
