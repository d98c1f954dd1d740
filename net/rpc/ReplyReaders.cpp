/*
 * Makes the readers that decode a reply's bytes into a holder shared with the caller.
 */
#include "net/rpc/ReplyReaders.h"

#include <span>
#include <utility>

#include "net/rpc/RpcError.h"
#include "net/wire/WireCodec.h"

namespace net {

template <class Reply>
RpcReplyReader ReplyReading<Reply>::Into(std::shared_ptr<std::optional<Reply>> holder) {
    // The reader owns a share of the holder, so a late reply still has somewhere to go. A failed
    // decode throws before the holder is touched.
    return [holder = std::move(holder)](std::span<const std::byte> bytes) {
        wire::DecodeResult<Reply> decoded = wire::Decode<Reply>(bytes);
        if (!decoded)
            throw UnreadableReplyError("the reply could not be read: " + decoded.error);
        *holder = std::move(*decoded.value);
    };
}

// The template's body is visible only here, so a new reply type needs its own line or linking
// fails.
template struct ReplyReading<wire::ResponseResult>;
template struct ReplyReading<wire::ResponseResult_SongLibRecord>;
template struct ReplyReading<wire::ResponseResult_TableData>;
template struct ReplyReading<std::optional<wire::ApiSaveData>>;
template struct ReplyReading<std::optional<wire::CreateUserResponse>>;
template struct ReplyReading<wire::NullableString>;

}  // namespace net
