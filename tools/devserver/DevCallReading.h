#pragma once

#include <cstddef>
#include <tuple>
#include <vector>

#include "net/rpc/RequestBody.h"
#include "net/wire/MessagePackReader.h"
#include "net/wire/WireCodec.h"
#include "tools/devserver/DevRequestHandler.h"

// Reading a call's request message and writing its answer, for the development server's handlers.
namespace dev_call {

template <class Reply>
DevAnswer Answer(const Reply& reply) {
    DevAnswer answer;
    answer.body = wire::Encode(reply);
    return answer;
}

inline DevAnswer Refuse(int status, std::string message) {
    DevAnswer answer;
    answer.status = status;
    answer.message = std::move(message);
    return answer;
}

// The request is one value of that type and nothing more.
template <class Value>
bool ReadOne(const std::vector<std::byte>& body, Value& value) {
    wire::MessagePackReader reader(body);
    return wire::ReadFresh(reader, value) && reader.AtEnd();
}

// The request is the array of the arguments in order.
template <class... Ts>
bool ReadList(const std::vector<std::byte>& body, std::tuple<Ts...>& values) {
    wire::MessagePackReader reader(body);
    return net::ReadArgumentList(reader, values) && reader.AtEnd();
}

inline bool IsNil(const std::vector<std::byte>& body) {
    return body.size() == 1 && body[0] == std::byte{0xC0};
}

}  // namespace dev_call
