#pragma once

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace net_test {

// One unary call with raw message bytes over `channel`, waited for (at most 25 s): the status, and the
// reply's bytes when it is OK.
struct BlockingReply {
    grpc::Status status = grpc::Status(grpc::StatusCode::DEADLINE_EXCEEDED, "no answer");
    std::vector<std::byte> body;
};

inline BlockingReply BlockingUnaryCall(const std::shared_ptr<grpc::Channel>& channel,
                                       const std::string& method,
                                       const std::vector<std::pair<std::string, std::string>>& metadata,
                                       const std::vector<std::byte>& body) {
    grpc::GenericStub stub(channel);
    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(20));
    for (const auto& [key, value] : metadata)
        context.AddMetadata(key, value);
    grpc::Slice slice(body.data(), body.size());
    grpc::ByteBuffer request(&slice, 1);
    grpc::ByteBuffer response;
    BlockingReply reply;
    bool done = false;
    std::mutex mutex;
    std::condition_variable finished;
    stub.UnaryCall(&context, method, grpc::StubOptions(), &request, &response, [&](grpc::Status result) {
        std::lock_guard lock(mutex);
        reply.status = result;
        done = true;
        finished.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        finished.wait_for(lock, std::chrono::seconds(25), [&] { return done; });
    }
    if (!done || !reply.status.ok())
        return reply;
    std::vector<grpc::Slice> slices;
    if (response.Dump(&slices).ok()) {
        for (const grpc::Slice& part : slices) {
            const auto* begin = reinterpret_cast<const std::byte*>(part.begin());
            reply.body.insert(reply.body.end(), begin, begin + part.size());
        }
    }
    return reply;
}

}  // namespace net_test
