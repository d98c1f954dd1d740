/*
 * Moves the song record document between the game and the server, with one coroutine for each
 * direction. Both make the request token first, stop if nobody is signed in, then wait for the
 * identity token and for the service call under the time-out. A pull hands a successful reply to
 * ReadPayload, which unzips it and reads it strictly; a send zips the text and uses only the
 * outcome of the reply. Errors thrown while the call is made come back as failed results, but a
 * cancellation leaves as an exception.
 */
#include "net/managers/SongLibRecordManager_Server.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <utility>

#include "core/util/StringZip.h"
#include "engine/base/Log.h"
#include "engine/tasks/TaskCancelled.h"
#include "engine/text/Gzip.h"
#include "net/api/APIManager.h"

namespace {

constexpr const char* Label = "SongLibRecordManager_Server: ";

// A view, not a copy: the span is valid only while the bytes it was made from stay alive and
// unchanged.
std::span<const uint8_t> AsBytes(const wire::Bytes& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

SongLibRecordManager_Server::SongLibRecordManager_Server(const std::string& serverUrl, int serverPort)
    : mServiceClient(std::make_unique<Service::SongLibRecordServiceClient>(serverUrl, serverPort)) {}

SongLibRecordManager_Server::SongLibRecordManager_Server(
    std::unique_ptr<Service::SongLibRecordServiceClient> client)
    : mServiceClient(std::move(client)) {}

ISongLibRecordManager::PullResult SongLibRecordManager_Server::ReadPayload(
    const wire::NullableBytes& payload) {
    // A server without a copy answers an empty document; a success without one is a bad reply, so the
    // run stays unsynchronised and never sends over a copy it did not read.
    if (!payload)
        return PullResult::Fail(ServerAPIResult::UnreadableReplyCode,
                                "the server's reply holds no song records");
    engine::GzipTextResult text = engine::Gzip::DecompressText(AsBytes(*payload), MaxUnzippedBytes);
    if (!text.Ok())
        return PullResult::Fail(ServerAPIResult::UnreadableReplyCode,
                                "the server's song records do not unzip: " + text.error);
    SongLibRecordJson::ReadResult read = SongLibRecordJson::Read(*text.text, SongLibRecordJson::Mode::Strict);
    switch (read.status) {
        case SongLibRecordJson::Status::Empty:
            // Callers must tell this success without a record from a failure: only the success
            // says that the server was read and holds no copy.
            return PullResult::Success(std::nullopt);
        case SongLibRecordJson::Status::Invalid:
            return PullResult::Fail(ServerAPIResult::UnreadableReplyCode,
                                    "the server's song records are refused: " + read.error);
        case SongLibRecordJson::Status::Ok:
            break;
    }
    return PullResult::Success(std::move(read.record));
}

engine::Task<ISongLibRecordManager::PullResult> SongLibRecordManager_Server::AsnycRecord(bool isRepeatApi) {
    // The key is made from the path alone, as a pull carries no document.
    const std::string requestToken =
        APIManager::RequestTokenFor(isRepeatApi, APIManager::RequestKeyOf(AsnycRecordPath));
    const ::GameAPI api = APIManager::GameAPI();
    // A null account manager and a null user end the same way below: code 0, with no call made.
    std::shared_ptr<IAuthUser> user = api.AccountManager ? api.AccountManager->AuthUser() : nullptr;
    if (!user) {
        engine::Log::Error(std::string(Label) + "AsnycRecord: " + NotSignedIn);
        co_return PullResult::Fail(0, NotSignedIn);
    }
    try {
        const std::string userId = user->UserId();
        // This wait lies outside WithinTimeOut, which bounds only the service call below.
        std::string idToken = co_await user->GetIdToken(false);
        engine::Task<wire::ResponseResult_SongLibRecord> call =
            mServiceClient->AsnycRecord(userId, std::move(idToken), requestToken);
        std::optional<wire::ResponseResult_SongLibRecord> reply =
            co_await APIManager::WithinTimeOut(std::move(call));
        // No value means that the time ran out. A refusal by the server is still a reply and is
        // handled next, with the server's own code and message.
        if (!reply) {
            engine::Log::Error(std::string(Label) + APIManager::TimeoutMessage);
            co_return PullResult::Fail(APIManager::TimeoutCode, APIManager::TimeoutMessage);
        }
        if (!reply->IsSuccess) {
            const std::string message = reply->FailMessage.value_or(std::string());
            engine::Log::Error(std::string(Label) + "AsnycRecord: " + message);
            co_return PullResult::Fail(reply->FailCode, message);
        }
        // A successful reply can still end as a failed pull, since ReadPayload judges the document
        // itself.
        PullResult read = ReadPayload(reply->ResultData);
        if (read.IsSuccess)
            engine::Log::Message("Finish Async Song Lib Record");
        else
            engine::Log::Warning(std::string(Label) + read.FailMessage);
        co_return read;
    } catch (const engine::TaskCancelled&) {
        // Passed on unchanged, so that whoever cancelled the task does not get an ordinary failed
        // result. The handler has to stay ahead of the one for std::exception, which could
        // otherwise take it.
        throw;
    } catch (const std::exception& error) {
        co_return PullResult::Fail(APIManager::FailCodeOf(error), error.what());
    }
}

engine::Task<ServerAPIResult> SongLibRecordManager_Server::SendNewRecord(std::string songLibRecord,
                                                                         bool isRepeatApi) {
    const std::vector<uint8_t> zipped = StringZip::Zip(songLibRecord);
    wire::Bytes bytes(zipped.size());
    // The zip gives uint8_t and the wire type holds std::byte, so the values are carried over one
    // by one, unchanged.
    for (size_t i = 0; i < zipped.size(); ++i)
        bytes[i] = static_cast<std::byte>(zipped[i]);
    // The key covers the zipped bytes as well as the path, so it must be made before bytes is
    // moved into the call below.
    const std::string requestToken =
        APIManager::RequestTokenFor(isRepeatApi, APIManager::RequestKeyOf(SendNewRecordPath, bytes));
    const ::GameAPI api = APIManager::GameAPI();
    std::shared_ptr<IAuthUser> user = api.AccountManager ? api.AccountManager->AuthUser() : nullptr;
    if (!user) {
        engine::Log::Error(std::string(Label) + "SendNewRecord: " + NotSignedIn);
        co_return ServerAPIResult::Fail(0, NotSignedIn);
    }
    try {
        const std::string userId = user->UserId();
        std::string idToken = co_await user->GetIdToken(false);
        engine::Task<wire::ResponseResult_SongLibRecord> call =
            mServiceClient->SendNewRecord(userId, std::move(idToken), std::move(bytes), requestToken);
        std::optional<wire::ResponseResult_SongLibRecord> reply =
            co_await APIManager::WithinTimeOut(std::move(call));
        if (!reply)
            co_return ServerAPIResult::Fail(APIManager::TimeoutCode, APIManager::TimeoutMessage);
        if (!reply->IsSuccess)
            co_return ServerAPIResult::Fail(reply->FailCode, reply->FailMessage.value_or(std::string()));
        engine::Log::Message("Finish Send Song Lib Record");
        // Success rests on the reply's flag alone; a document in its ResultData is not looked at.
        co_return ServerAPIResult::Success();
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& error) {
        co_return ServerAPIResult::Fail(APIManager::FailCodeOf(error), error.what());
    }
}
