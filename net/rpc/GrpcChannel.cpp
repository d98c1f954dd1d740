/*
 * Carries unary calls over gRPC as raw bytes, without generated message types. UnaryCall puts all
 * that a call needs into one shared CallState, starts the call and waits on the state's completion
 * source. The gRPC callback reads the reply, marks the call finished and then completes the
 * source, which resumes the waiting task. If the task is dropped earlier, CancelOnDrop asks gRPC
 * to cancel, and the callback's own share keeps the state alive until it has run.
 */
#include "net/rpc/GrpcChannel.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <utility>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "net/rpc/RpcError.h"

namespace net {
namespace {

// What one call needs until gRPC is done with it; shared by the call's task and gRPC's callback, so a
// reply that comes after the task was dropped finds everything still there.
struct CallState {
    grpc::ClientContext context;
    grpc::ByteBuffer request;
    grpc::ByteBuffer response;
    RpcReplyReader read;
    engine::TaskCompletionSource<void> done;
    // Atomic because the callback writes it on gRPC's thread while CancelOnDrop may read it on
    // another.
    std::atomic<bool> finished{false};
};

// Cancels the call when the task is dropped before gRPC finished it.
class CancelOnDrop {
public:
    explicit CancelOnDrop(std::shared_ptr<CallState> state) : state_(std::move(state)) {}
    CancelOnDrop(const CancelOnDrop&) = delete;
    CancelOnDrop& operator=(const CancelOnDrop&) = delete;
    // TryCancel is only a request: the callback still runs afterwards, on the state it holds.
    ~CancelOnDrop() {
        if (!state_->finished.load())
            state_->context.TryCancel();
    }

private:
    std::shared_ptr<CallState> state_;
};

void ReadReply(CallState& state) {
    grpc::Slice single;
    // A reply in one piece is read in place. Otherwise the slices are joined first, as the reader
    // takes one continuous span. In both cases the bytes live only during the read call, so a
    // reader must copy what it keeps.
    if (state.response.TrySingleSlice(&single).ok()) {
        state.read({reinterpret_cast<const std::byte*>(single.begin()), single.size()});
        return;
    }
    std::vector<grpc::Slice> slices;
    if (!state.response.Dump(&slices).ok())
        throw UnreadableReplyError("the reply message could not be read");
    std::vector<std::byte> bytes;
    bytes.reserve(state.response.Length());
    for (const grpc::Slice& slice : slices) {
        const auto* begin = reinterpret_cast<const std::byte*>(slice.begin());
        bytes.insert(bytes.end(), begin, begin + slice.size());
    }
    state.read(bytes);
}

class GrpcChannel final : public IRpcChannel {
public:
    // channel_ is declared before stub_ and so is set first; the stub is built from the member, as
    // the parameter has been moved from by then.
    GrpcChannel(std::shared_ptr<grpc::Channel> channel)
        : channel_(std::move(channel)), stub_(std::make_unique<grpc::GenericStub>(channel_)) {}

    engine::Task<void> UnaryCall(RpcCall call, RpcReplyReader read) override {
        auto state = std::make_shared<CallState>();
        for (const RpcHeader& header : call.headers)
            state->context.AddMetadata(header.key, header.value);
        // Zero or a negative deadline becomes a wait of zero, so the call is due at once; it does
        // not mean a call without a limit.
        const auto wait =
            std::chrono::duration<double>(call.deadlineSeconds > 0.0 ? call.deadlineSeconds : 0.0);
        state->context.set_deadline(std::chrono::system_clock::now() +
                                    std::chrono::duration_cast<std::chrono::system_clock::duration>(wait));
        // This slice constructor copies the body, so the request does not depend on call staying
        // alive.
        grpc::Slice slice(call.body.data(), call.body.size());
        state->request = grpc::ByteBuffer(&slice, 1);
        state->read = std::move(read);

        CancelOnDrop cancelOnDrop(state);
        // gRPC gets bare pointers into the state; the copy of state captured by the callback keeps
        // them valid.
        stub_->UnaryCall(&state->context, call.method, grpc::StubOptions(), &state->request, &state->response,
                         [state](grpc::Status status) {
                             if (!status.ok()) {
                                 // Set before the source completes, so that a task which resumes
                                 // and ends at once does not cancel a finished call.
                                 state->finished = true;
                                 state->done.SetException(std::make_exception_ptr(RpcError(
                                     static_cast<int>(status.error_code()), status.error_message())));
                                 return;
                             }
                             try {
                                 ReadReply(*state);
                                 state->finished = true;
                                 state->done.SetResult();
                             } catch (...) {
                                 // Whatever the reader threw goes to the awaiting task instead of
                                 // leaving the callback on gRPC's thread.
                                 state->finished = true;
                                 state->done.SetException(std::current_exception());
                             }
                         });
        // cancelOnDrop lives in the coroutine frame during this wait, so destroying the waiting
        // task runs its destructor.
        co_await state->done.Task();
    }

private:
    std::shared_ptr<grpc::Channel> channel_;
    std::unique_ptr<grpc::GenericStub> stub_;
};

}  // namespace

std::shared_ptr<IRpcChannel> MakeGrpcChannel(const ChannelTarget& target, const ChannelOptions& options) {
    grpc::ChannelArguments arguments;
    arguments.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, options.keepaliveTimeMs);
    arguments.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, options.keepaliveTimeoutMs);
    arguments.SetMaxReceiveMessageSize(options.maxMessageBytes);
    arguments.SetMaxSendMessageSize(options.maxMessageBytes);
    // Every call is sent once; a repeat is the player's choice.
    arguments.SetInt(GRPC_ARG_ENABLE_RETRIES, 0);
    // The default SslCredentialsOptions name no root certificates of their own, so gRPC uses its
    // default roots.
    std::shared_ptr<grpc::ChannelCredentials> credentials =
        target.tls ? grpc::SslCredentials(grpc::SslCredentialsOptions()) : grpc::InsecureChannelCredentials();
    return std::make_shared<GrpcChannel>(
        grpc::CreateCustomChannel(target.Authority(), credentials, arguments));
}

}  // namespace net
