// libFuzzer target for the song-record document from outside: the input is taken both as the server's
// gzip payload and as the stored text. Nothing may crash; a refused document carries a reason; a
// document that read strictly writes and reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "net/managers/SongLibRecordManager_Server.h"
#include "net/wire/WireTypes.h"
#include "songs/SongLibRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const wire::Bytes bytes(reinterpret_cast<const std::byte*>(data),
                            reinterpret_cast<const std::byte*>(data) + size);
    const auto payload = SongLibRecordManager_Server::ReadPayload(wire::NullableBytes(bytes));
    if (!payload.IsSuccess && payload.FailMessage.empty())
        std::abort();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SongLibRecordJson::ReadResult lenient =
        SongLibRecordJson::Read(text, SongLibRecordJson::Mode::Lenient);
    if (lenient.status == SongLibRecordJson::Status::Invalid && lenient.error.empty())
        std::abort();
    const SongLibRecordJson::ReadResult strict =
        SongLibRecordJson::Read(text, SongLibRecordJson::Mode::Strict);
    if (!strict.Ok())
        return 0;
    const std::string written = SongLibRecordJson::Write(strict.record);
    const SongLibRecordJson::ReadResult again =
        SongLibRecordJson::Read(written, SongLibRecordJson::Mode::Strict);
    if (!again.Ok() || SongLibRecordJson::Write(again.record) != written)
        std::abort();
    return 0;
}
