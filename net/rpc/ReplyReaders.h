#pragma once

#include <memory>
#include <optional>

#include "net/rpc/RpcCall.h"
#include "net/wire/EnvelopeRecords.h"
#include "net/wire/WireTypes.h"

namespace net {

// The reader of a reply type: decodes the reply message into the holder, or throws RpcError
// (Internal) naming what did not decode. Defined once for each reply type of the services.
template <class Reply>
struct ReplyReading {
    static RpcReplyReader Into(std::shared_ptr<std::optional<Reply>> holder);
};

extern template struct ReplyReading<wire::ResponseResult>;
extern template struct ReplyReading<wire::ResponseResult_SongLibRecord>;
extern template struct ReplyReading<wire::ResponseResult_TableData>;
extern template struct ReplyReading<std::optional<wire::ApiSaveData>>;
extern template struct ReplyReading<std::optional<wire::CreateUserResponse>>;
extern template struct ReplyReading<wire::NullableString>;

}  // namespace net
