/*
 * Takes each call along a fixed path: count it, find its method, verify the caller, check the
 * stored state, then hand it to the part the judgement table names. The parts that run game rules
 * edit a copy of the user's save and put it back when no rule refuses, so a refusal leaves the
 * save as it was. Outside the shop, answers to changing calls are kept under the request token and
 * looked up before any work, so a repeat gets its first reply. One mutex covers the whole path,
 * the mending of stored states and the call counts.
 */
#include "tools/devserver/DevRequestHandler.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "account/identity/IdentityToken.h"
#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "engine/text/Gzip.h"
#include "missions/challenges/ChallengeOdds.h"
#include "net/rpc/RequestBody.h"
#include "net/wire/ReplyValidation.h"
#include "net/wire/WireCodec.h"
#include "player/profile/PlayerInfoManager.h"
#include "story/operations/StoryRules.h"
#include "tools/devserver/CoinPlayTie.h"
#include "tools/devserver/DevCallReading.h"
#include "tools/devserver/IslandFamilyRules.h"
#include "tools/devserver/JudgementTable.h"
#include "tools/devserver/PlayerFamilyRules.h"
#include "tools/devserver/PlayerInfoRules.h"
#include "tools/devserver/ServerStateForm.h"
#include "tools/devserver/ShopRules.h"
#include "tools/devserver/SongRecordRules.h"
#include "tools/devserver/StoredStateMending.h"
#include "tools/devserver/TaskMissionSeeding.h"
#include "tools/devserver/WorkPlayTie.h"

using dev_call::Answer;
using dev_call::IsNil;
using dev_call::ReadList;
using dev_call::ReadOne;
using dev_call::Refuse;

namespace {

// 8 MiB, or 8,388,608 bytes, compared with the file's size before the file is read into memory.
constexpr size_t MaxTableFileBytes = 8u * 1024u * 1024u;

// Returns the first entry with exactly this name, or null. The pointer leads into the call's own
// metadata, so it is valid as long as the call is.
const std::string* Header(const DevCall& call, std::string_view key) {
    for (const auto& [name, value] : call.metadata) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

// Header stops at the first match, so repeats have to be counted separately.
int HeaderCount(const DevCall& call, std::string_view key) {
    int count = 0;
    for (const auto& entry : call.metadata)
        count += entry.first == key ? 1 : 0;
    return count;
}

// The calls the game sends with an empty request token: the two reads and the shop's purchases.
bool TakesEmptyRequestToken(std::string_view path) {
    return path == "ISongLibRecordServiceApi/AsnycRecord" ||
           path == "ITableSyncServiceApi/SyncActivityTaskTable" || path.starts_with("IIAPServiceApi_v2_0/");
}

// A new player's state: the device's new save of the user, in the server's form, with the islands'
// task missions the server makes.
wire::ApiSaveData FreshSave(const std::string& userId) {
    wire::ApiSaveData base;
    base.SID = userId;
    wire::ApiSaveData state = ServerStateForm::ToWire(SaveDataSystem::Instance().NewPlayerSave(userId), base);
    TaskMissionSeeding::Make(state);
    return state;
}

// The product kind a purchase method buys.
std::optional<ShopProductKind> ShopKindOfMethod(std::string_view method) {
    // Compares against the names ShopMethodName gives, so the pairing of kind and method is not
    // written out a second time here. A name that matches no listed kind gives nothing, which Shop
    // answers as an unreadable request.
    for (ShopProductKind kind : {ShopProductKind::SongPack, ShopProductKind::GiftPack, ShopProductKind::Gem,
                                 ShopProductKind::Treasure, ShopProductKind::PlayerHead,
                                 ShopProductKind::Character, ShopProductKind::Chart, ShopProductKind::Map}) {
        if (ShopMethodName(kind) == method)
            return kind;
    }
    return std::nullopt;
}

// Turns the file's array of rows into an object keyed by row id and gzips its text. The rows
// {"id":"a","n":1} and {"id":"b","n":2} become {"a":{"id":"a","n":1},"b":{"id":"b","n":2}}. One
// row without a string id rejects the whole table, with the reason in `error`.
std::optional<std::vector<std::byte>> LoadActivityTasks(const std::filesystem::path& file,
                                                        std::string& error) {
    std::error_code code;
    // The overload with an error code does not throw; a missing file sets the code and ends in the
    // same refusal as one that is too large.
    const auto size = std::filesystem::file_size(file, code);
    if (code || size > MaxTableFileBytes) {
        error = "the activity-task table " + file.string() + " cannot be read";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken JSON comes back as a discarded value. That is no object,
    // so the lookup is skipped and the check below reports it together with a missing or wrongly
    // typed dataArray.
    const nlohmann::json group = nlohmann::json::parse(text.str(), nullptr, false);
    const auto rows = group.is_object() ? group.find("dataArray") : group.end();
    if (group.is_discarded() || !group.is_object() || rows == group.end() || !rows->is_array()) {
        error = "the activity-task table " + file.string() + " has no dataArray";
        return std::nullopt;
    }
    // The ordered type keeps the ids in the order of the file's rows. When an id occurs twice, the
    // later row replaces the earlier one's content at the earlier one's place.
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const nlohmann::json& row : *rows) {
        const auto id = row.is_object() ? row.find("id") : row.end();
        if (!row.is_object() || id == row.end() || !id->is_string()) {
            error = "a row of the activity-task table has no id";
            return std::nullopt;
        }
        // The row passes through text because the two JSON types store their objects differently.
        table[id->get<std::string>()] = nlohmann::ordered_json::parse(row.dump());
    }
    const std::vector<uint8_t> zipped = engine::Gzip::CompressText(table.dump());
    std::vector<std::byte> bytes(zipped.size());
    std::memcpy(bytes.data(), zipped.data(), zipped.size());
    return bytes;
}

// The end of a state-changing method: a request that does not read is refused, a rule's refusal is
// answered without a change, and otherwise the changed state is kept and answered.
DevAnswer Settled(wire::ApiSaveData& stored, const wire::ApiSaveData& changed, bool readable,
                  const std::optional<PlayerInfoRules::Refusal>& refusal) {
    if (!readable)
        return Refuse(DevAnswer::InvalidArgument, "the request does not read");
    wire::ResponseResult reply;
    if (refusal) {
        reply.IsSuccess = false;
        reply.FailCode = refusal->code;
        reply.FailMessage = refusal->message;
        return Answer(reply);
    }
    // `changed` is the handler's working copy, so edits a rule made before it refused never reach
    // `stored`. A refusal travels as an ordinary reply with IsSuccess false, while an unreadable
    // request ends with a call status.
    stored = changed;
    reply.IsSuccess = true;
    reply.ResultData = changed;
    return Answer(reply);
}

}  // namespace

DevRequestHandler::DevRequestHandler(DevServerSettings settings, UserStore& store)
    : settings_(std::move(settings)), store_(store) {
    // The table is loaded once, here. A failure does not stop the server: the reason is kept, and
    // TableSync sends it as the fail message of each later request.
    if (settings_.activityTaskTable) {
        activityTasks_ = LoadActivityTasks(*settings_.activityTaskTable, activityTasksError_);
        if (!activityTasks_)
            std::cerr << "devserver: " << activityTasksError_ << "\n";
    } else {
        activityTasksError_ = "no activity-task table is configured";
    }
}

int DevRequestHandler::CallCount(std::string_view path) const {
    // Handle changes the counts under the same mutex, so reading them needs it too. A path that
    // was never called counts as 0.
    std::lock_guard lock(mutex_);
    const auto found = calls_.find(path);
    return found == calls_.end() ? 0 : found->second;
}

void DevRequestHandler::SetCallLog(std::function<void(const std::string&)> log) {
    std::lock_guard lock(mutex_);
    callLog_ = std::move(log);
}

std::vector<std::string> DevRequestHandler::MendStoredStates() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> mended;
    for (const std::string& userId : store_.StoredUsers()) {
        // Identify turns such ids away as well, so no caller could be served this state.
        if (!DevServerSettings::IsValidUserId(userId))
            continue;
        DevUserState& state = store_.State(userId);
        // A state that is not the user's, or holds a nil the game refuses, is served to no call, and
        // left as it is.
        if (!state.Save || wire::RejectStateOfAnotherUser(*state.Save, userId) ||
            wire::FindNilMemberForMerge(*state.Save))
            continue;
        // Mending works on a copy. When Mend reports nothing to do, the copy is dropped and the
        // user's state is neither replaced nor written.
        wire::ApiSaveData changed = *state.Save;
        if (!StoredStateMending::Mend(changed, state.SongLibRecord))
            continue;
        state.Save = std::move(changed);
        // The returned list names just those users whose mended state Store reported as written.
        if (store_.Store(userId))
            mended.push_back(userId);
    }
    return mended;
}

DevAnswer DevRequestHandler::Handle(const DevCall& call) {
    // Held until the answer is complete, so calls run one after another and a handler can keep
    // references into the store without another call changing them.
    std::lock_guard lock(mutex_);
    // Counted before any check, so unknown methods and refused callers are included.
    ++calls_[call.path];
    Caller caller;
    DevAnswer answer;
    // The order of the chain matters: Identify fills in caller.userId, which CheckStoredState
    // needs to find the state, and Dispatch runs only when neither gave an answer of its own.
    if (const ServiceMethod* method = ServiceCatalogue::Find(call.path); method == nullptr) {
        answer = Refuse(DevAnswer::Unimplemented, "unknown method " + call.path);
    } else if (std::optional<DevAnswer> refused = Identify(call, *method, caller)) {
        answer = std::move(*refused);
    } else if (std::optional<DevAnswer> damaged = CheckStoredState(caller)) {
        answer = std::move(*damaged);
    } else {
        answer = Dispatch(call, *method, caller);
    }
    // The log runs with the mutex still held, so its lines come in the order the calls were
    // handled. A caller who was not identified appears as "-".
    if (callLog_) {
        callLog_("call " + call.path + " user=" + (caller.userId.empty() ? std::string("-") : caller.userId) +
                 " status=" + std::to_string(answer.status));
    }
    return answer;
}

// Every call goes through here, whatever its method: the caller is verified before anything else.
std::optional<DevAnswer> DevRequestHandler::Identify(const DevCall& call, const ServiceMethod& method,
                                                     Caller& caller) const {
    // Header reads the first entry only, so a second one with a different value would go
    // unnoticed. Sending any of these headers twice is refused before their values are used.
    for (const char* key : {"user-id", "authorization", "request-token"}) {
        if (HeaderCount(call, key) > 1)
            return Refuse(DevAnswer::InvalidArgument,
                          std::string("the ") + key + " header is sent more than once");
    }
    // Also the methods whose game wrapper sends no header: nobody unverified is served.
    constexpr std::string_view Bearer = "Bearer ";
    // The scheme is matched exactly, with its case and the one space: "Bearer abc" leaves "abc"
    // for the check, and "bearer abc" is refused.
    const std::string* authorization = Header(call, "authorization");
    if (authorization == nullptr || !authorization->starts_with(Bearer))
        return Refuse(DevAnswer::Unauthenticated, "no identity token");
    const std::string_view token = std::string_view(*authorization).substr(Bearer.size());
    const std::optional<IdentityToken::Claims> claims =
        IdentityToken::Verify(token, settings_.identityKey, IdentityToken::Now());
    if (!claims || !DevServerSettings::IsValidUserId(claims->userId))
        return Refuse(DevAnswer::Unauthenticated, "the identity token is not accepted");
    // Measures the token's full span from issue to expiry, not the time it has left, so a
    // long-lived token is refused even shortly before it ends. A span equal to the limit passes.
    if (claims->expiresAt - claims->issuedAt > MaxTokenLifetimeSeconds)
        return Refuse(DevAnswer::Unauthenticated, "the identity token is valid for more than a day");
    const std::string* userId = Header(call, "user-id");
    // The header has to repeat the id in the token, but the id used from here on is the one from
    // the verified claims.
    if (userId == nullptr || *userId != claims->userId)
        return Refuse(DevAnswer::PermissionDenied, "the user-id header does not name the signed-in user");
    caller.userId = claims->userId;
    // For other methods requestToken stays unset, which makes Remembered and Remember pass them
    // by.
    if (method.headers == ServiceMethod::Headers::AllThree) {
        const std::string* requestToken = Header(call, "request-token");
        if (requestToken == nullptr)
            return Refuse(DevAnswer::InvalidArgument, "the request-token header is missing");
        if (requestToken->empty() && !TakesEmptyRequestToken(method.path))
            return Refuse(DevAnswer::InvalidArgument, "the request-token header is empty");
        caller.requestToken = *requestToken;
    }
    return std::nullopt;
}

// A stored state that is not the caller's (its user id damaged or written over), or one with a nil
// the game refuses (a record, list or dictionary the server always sends), is served to no call and
// left as it is.
std::optional<DevAnswer> DevRequestHandler::CheckStoredState(const Caller& caller) {
    const DevUserState& state = store_.State(caller.userId);
    // A user without a save has nothing to check; SaveOf makes one when a handler first needs it.
    if (!state.Save)
        return std::nullopt;
    std::string reason;
    if (const auto refused = wire::RejectStateOfAnotherUser(*state.Save, caller.userId))
        reason = refused->FailMessage.value_or(std::string());
    else if (const auto nilMember = wire::FindNilMemberForMerge(*state.Save))
        reason = *nilMember + " is nil";
    else
        return std::nullopt;
    std::cerr << "brim_devserver: the stored state of user " << caller.userId << " is not served: " << reason
              << "\n";
    return Refuse(DevAnswer::Internal, "the user's stored state is not served: " + reason);
}

DevAnswer DevRequestHandler::Dispatch(const DevCall& call, const ServiceMethod& method,
                                      const Caller& caller) {
    // Only a method of the judgement table is answered, by the part its row names.
    const MethodJudgement* row = JudgementTable::Find(method.path);
    if (row == nullptr)
        return Refuse(DevAnswer::Unimplemented, NotSupported);
    // The parts in this first switch return at once, so their answers are never kept under a
    // request token. The remaining ones break out and go through the repeat check first.
    switch (row->answerer) {
        case Answerer::Fetch:
            return FetchAllSaveData(call, caller);
        case Answerer::CreateUser:
            return IsNil(call.body) ? CreateUser(caller)
                                    : Refuse(DevAnswer::InvalidArgument, "the request does not read");
        case Answerer::TableSync:
            return TableSync();
        case Answerer::DeleteUser:
            return DeleteUser(call, caller);
        case Answerer::Shop: {
            // A purchase's repeat is told apart by its transaction id, not by its request token.
            DevAnswer answer = Shop(call, caller);
            // Needed here because this branch returns before the shared store step at the end. The
            // purchase and its transaction id are written in the same call.
            if (answer.status == DevAnswer::Ok)
                store_.Store(caller.userId);
            return answer;
        }
        default:
            break;
    }
    // A change is remembered under its request token: a repeat gets the first reply.
    if (row->Changes()) {
        if (std::optional<DevAnswer> first = Remembered(call, method, caller))
            return std::move(*first);
    }
    DevAnswer answer;
    switch (row->answerer) {
        case Answerer::PlayerInfo:
            answer = PlayerInfo(call, caller);
            break;
        case Answerer::PlayerFamily:
            answer = PlayerFamily(call, caller);
            break;
        case Answerer::Dialogue:
            answer = Dialogue(call, caller);
            break;
        case Answerer::Island:
            answer = IslandFamily(call, caller);
            break;
        case Answerer::Missions:
            answer = MissionFamily(call, caller);
            break;
        case Answerer::SongRecord:
            answer = SongRecord(call, caller);
            break;
        default:
            return Refuse(DevAnswer::Unimplemented, NotSupported);
    }
    // A rule's refusal is also an Ok answer at this level, so it is remembered as well, and
    // repeating the same request under its token gets the same refusal. Requests that failed with
    // a call status are not kept and may be sent again with that token.
    if (answer.status == DevAnswer::Ok && row->Changes()) {
        // The change and its reply are written together: a repeat never applies it again.
        Remember(call, caller, answer.body);
        store_.Store(caller.userId);
    }
    return answer;
}

// Gives a reference into the store, making and writing a new player's save on first use. Callers
// that run rules copy it first and write through a second SaveOf call once the outcome is known.
wire::ApiSaveData& DevRequestHandler::SaveOf(const std::string& userId) {
    DevUserState& state = store_.State(userId);
    if (!state.Save) {
        state.Save = FreshSave(userId);
        store_.Store(userId);
    }
    return *state.Save;
}

DevAnswer DevRequestHandler::FetchAllSaveData(const DevCall& call, const Caller& caller) {
    wire::NullableString requested;
    if (!ReadOne(call.body, requested) || !requested)
        return Refuse(DevAnswer::InvalidArgument, "the request is not a user id");
    // Here another user's id ends the call with a status; DeleteUser answers the same case with a
    // normal reply carrying FailCode 403.
    if (*requested != caller.userId)
        return Refuse(DevAnswer::PermissionDenied, "the requested user is not the signed-in user");
    // The state itself is the reply (never nil), encoded again only after the state may have changed.
    if (const std::vector<std::byte>* kept = store_.SaveReply(caller.userId)) {
        DevAnswer answer;
        answer.body = *kept;
        return answer;
    }
    DevAnswer answer = Answer(SaveOf(caller.userId));
    // Kept as encoded bytes, so a later fetch can skip both the lookup of the save and its
    // encoding.
    store_.KeepSaveReply(caller.userId, answer.body);
    return answer;
}

// The user's state goes, with its song records and remembered replies; a repeat deletes nothing more
// and succeeds again.
DevAnswer DevRequestHandler::DeleteUser(const DevCall& call, const Caller& caller) {
    wire::NullableString requested;
    if (!ReadOne(call.body, requested) || !requested)
        return Refuse(DevAnswer::InvalidArgument, "the request is not a user id");
    wire::ResponseResult reply;
    if (*requested != caller.userId) {
        reply.IsSuccess = false;
        reply.FailCode = 403;
        reply.FailMessage = "only the signed-in user's own account can be deleted";
        return Answer(reply);
    }
    if (!store_.Remove(caller.userId)) {
        reply.IsSuccess = false;
        reply.FailMessage = "the user's state could not be deleted";
        return Answer(reply);
    }
    reply.IsSuccess = true;
    return Answer(reply);
}

// The verified caller's own user: its state, made when it has none (a repeat makes nothing more).
DevAnswer DevRequestHandler::CreateUser(const Caller& caller) {
    wire::CreateUserResponse created;
    created.UserId = caller.userId;
    created.SaveData = SaveOf(caller.userId);
    return Answer(std::optional<wire::CreateUserResponse>(created));
}

DevAnswer DevRequestHandler::PlayerInfo(const DevCall& call, const Caller& caller) {
    // Cuts off the service name, so "IPlayerInfoServiceApi/SetNickName" is compared as
    // "SetNickName".
    const std::string_view method =
        std::string_view(call.path).substr(std::string_view("IPlayerInfoServiceApi/").size());
    // A copy, not a reference: the rules edit it directly, and Settled decides whether it replaces
    // the stored save.
    wire::ApiSaveData changed = SaveOf(caller.userId);
    std::optional<PlayerInfoRules::Refusal> refusal;
    bool readable = true;
    if (method == "SetNickName") {
        wire::NullableString nickName;
        readable = ReadOne(call.body, nickName);
        if (readable)
            refusal = PlayerInfoRules::SetNickName(changed, nickName);
    } else if (method == "SetPlayerHead") {
        int32_t headID = 0;
        readable = ReadOne(call.body, headID);
        if (readable)
            refusal = PlayerInfoRules::SetPlayerHead(changed, headID);
    } else if (method == "BuyChartUnlock") {
        std::tuple<int32_t, int32_t, int32_t> arguments{};
        readable = ReadList(call.body, arguments);
        if (readable)
            refusal = PlayerInfoRules::BuyChartUnlock(changed, std::get<0>(arguments), std::get<1>(arguments),
                                                      std::get<2>(arguments));
    } else if (method == "AddDailyMusicCoin") {
        int32_t add = 0;
        readable = ReadOne(call.body, add);
        // The reference is to the kept user state, not the copy, because the note of a claimed
        // play has to outlast this call. Rule, play check and taking run in that order, each only
        // if the one before passed, so a refused claim does not use up the play.
        DevUserState& user = store_.State(caller.userId);
        if (readable)
            refusal = PlayerInfoRules::AddDailyMusicCoin(changed, add);
        if (readable && !refusal)
            refusal = CoinPlayTie::Check(user);
        if (readable && !refusal)
            CoinPlayTie::Take(user);
    } else if (method == "ResetDailyMusicCoin_Ads" || method == "ResetDailyMusicCoin_Money") {
        readable = IsNil(call.body);
        if (readable)
            refusal = method == "ResetDailyMusicCoin_Ads"
                          ? PlayerInfoRules::ResetDailyMusicCoin_Ads(changed)
                          : PlayerInfoRules::ResetDailyMusicCoin_Money(changed);
    }
    return Settled(SaveOf(caller.userId), changed, readable, refusal);
}

DevAnswer DevRequestHandler::PlayerFamily(const DevCall& call, const Caller& caller) {
    const std::string_view path = call.path;
    wire::ResponseResult reply;
    // Without the tables the rules have nothing to check against, so the call is answered before a
    // save is looked up or made.
    if (!TableManager::IsInit()) {
        reply.FailMessage = PlayerInfoRules::NoTablesMessage;
        return Answer(reply);
    }
    wire::ApiSaveData changed = SaveOf(caller.userId);
    std::optional<PlayerFamilyRules::Refusal> refusal;
    bool readable = true;
    if (path == "IBuildingStorageServiceApi/SellItem") {
        std::tuple<int32_t, int32_t, int32_t> arguments{};
        readable = ReadList(call.body, arguments);
        if (readable)
            refusal = PlayerFamilyRules::SellItem(changed, std::get<0>(arguments), std::get<1>(arguments),
                                                  std::get<2>(arguments));
    } else if (path == "IBuildingStorageServiceApi/SellEquipage") {
        std::tuple<int32_t, wire::NullableString> arguments{};
        // A nil equipment id counts as an unreadable request here, since there would be nothing to
        // sell. SetupEquipage below accepts nil and passes it on as an empty string.
        readable = ReadList(call.body, arguments) && std::get<1>(arguments).has_value();
        if (readable)
            refusal =
                PlayerFamilyRules::SellEquipage(changed, std::get<0>(arguments), *std::get<1>(arguments));
    } else if (path == "ICharacterServiceApi/ExpGemAddExp") {
        std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t> arguments{};
        readable = ReadList(call.body, arguments);
        if (readable)
            refusal = PlayerFamilyRules::ExpGemAddExp(changed, std::get<0>(arguments), std::get<1>(arguments),
                                                      std::get<2>(arguments), std::get<3>(arguments),
                                                      std::get<4>(arguments));
    } else if (path == "ICharacterServiceApi/SetupEquipage") {
        std::tuple<int32_t, int32_t, wire::NullableString> arguments{};
        readable = ReadList(call.body, arguments);
        if (readable)
            refusal =
                PlayerFamilyRules::SetupEquipage(changed, std::get<0>(arguments), std::get<1>(arguments),
                                                 std::get<2>(arguments).value_or(std::string()));
    } else if (path == "IWorkServiceApi/DoSPChallengeResult") {
        std::tuple<int32_t, bool> arguments{};
        readable = ReadList(call.body, arguments);
        const auto [CharID, isClear] = arguments;
        // A clear that decides the challenge is tied to a play told of since the work began, which it
        // takes, unless the character's success is certain (the fast pass, no song); a failure pays
        // nothing more and needs neither.
        bool tied = readable && isClear && PlayerFamilyRules::DecidesSPChallenge(changed, CharID);
        if (tied) {
            DevUserState& user = store_.State(caller.userId);
            // Starts as a success and is overwritten inside the Read callback, where the checks
            // run against the copied state.
            ServerAPIResult played = ServerAPIResult::Success();
            bool certain = false;
            IslandFamilyRules::Read(changed, [&] {
                played = WorkPlayTie::CheckPush(user, CharID);
                // Certainty is asked for only when no play was found, so a character with a play
                // to show uses that play even if the fast pass would have been enough.
                certain = !played.IsSuccess && ChallengeOdds::SPFastPass(CharID);
            });
            // From here `tied` means that there is a play to take. With a play it stays true;
            // without one but with certain success it turns false and no refusal is set, so the
            // result still goes through; with neither, the refusal is kept and the rule is not
            // run.
            tied = played.IsSuccess;
            if (!played.IsSuccess && !certain)
                refusal = PlayerFamilyRules::Refusal{played.FailCode, played.FailMessage};
        }
        if (readable && !refusal)
            refusal = PlayerFamilyRules::DoSPChallengeResult(changed, CharID, isClear);
        // The play is taken last, after the result itself was accepted, so a refused result leaves
        // it available for another push.
        if (tied && !refusal)
            WorkPlayTie::Take(store_.State(caller.userId));
    } else if (path == "IWorkServiceApi/DoSPEventResult") {
        std::tuple<int32_t, int32_t> arguments{};
        readable = ReadList(call.body, arguments);
        if (readable)
            refusal =
                PlayerFamilyRules::DoSPEventResult(changed, std::get<0>(arguments), std::get<1>(arguments));
    }
    return Settled(SaveOf(caller.userId), changed, readable, refusal);
}

// The story family by the device's story rules, run on the user's state.
DevAnswer DevRequestHandler::Dialogue(const DevCall& call, const Caller& caller) {
    const std::string_view method =
        std::string_view(call.path).substr(std::string_view("IDialogueServiceApi/").size());
    wire::ResponseResult reply;
    if (!TableManager::IsInit()) {
        reply.FailMessage = PlayerInfoRules::NoTablesMessage;
        return Answer(reply);
    }
    wire::ApiSaveData changed = SaveOf(caller.userId);
    // Each branch hands over its check and its change as separate functions, both meant for the
    // copied state. Only the refusal is passed on, and it decides in Settled whether the copy is
    // kept.
    const auto run = [&changed](const std::function<ServerAPIResult()>& check,
                                const std::function<void()>& apply) {
        return IslandFamilyRules::Run(changed, check, apply).refusal;
    };
    std::optional<IslandFamilyRules::Refusal> refusal;
    bool readable = true;
    if (method == "AddDialogueUnlock") {
        wire::NullableString dialogueID;
        readable = ReadOne(call.body, dialogueID) && dialogueID.has_value();
        if (readable)
            refusal = run([&] { return StoryRules::CheckDialogueUnlock(*dialogueID); },
                          [&] { PlayerInfoManager::AddDialogueUnlock(*dialogueID); });
    } else if (method == "SetMainProgress") {
        int32_t progress = 0;
        readable = ReadOne(call.body, progress);
        if (readable)
            refusal = run([=] { return StoryRules::CheckMainProgress(progress); },
                          [=] { StoryRules::RaiseMainProgress(progress); });
    } else if (method == "FinishMainStory") {
        std::tuple<int32_t, int32_t> arguments{};
        readable = ReadList(call.body, arguments);
        const auto [mapID, progress] = arguments;
        if (readable)
            refusal = run([=] { return StoryRules::CheckStoryStepDue(mapID, progress); },
                          [=] { StoryRules::StoryGrant(mapID, progress); });
    } else if (method == "SetMainStoryProgress") {
        std::tuple<int32_t, int32_t, wire::NullableString> arguments{};
        readable = ReadList(call.body, arguments) && std::get<2>(arguments).has_value();
        // Bound by reference, so the string is not copied. The lambdas below capture by reference
        // too, which holds because `run` returns before `arguments` goes out of scope.
        const auto& [mapID, progress, dialogueID] = arguments;
        if (readable)
            refusal = run([&] { return StoryRules::CheckStoryDialogue(mapID, progress, *dialogueID); },
                          [&] {
                              // The unlock and the grant are made in one change, so the stored
                              // save gets both or neither.
                              PlayerInfoManager::AddDialogueUnlock(*dialogueID);
                              StoryRules::StoryGrant(mapID, progress);
                          });
    } else if (method == "FinishRandomDrama" || method == "FinishSPEvent") {
        // The two methods take the same four arguments and differ only in the rule pair, so they
        // share the reading, and `drama` selects the pair.
        std::tuple<int32_t, int32_t, wire::NullableString, int32_t> arguments{};
        readable = ReadList(call.body, arguments) && std::get<2>(arguments).has_value();
        const auto& [mapID, CharID, eventID, chooseIndex] = arguments;
        const bool drama = method == "FinishRandomDrama";
        if (readable)
            refusal = run(
                [&] {
                    return drama ? StoryRules::CheckRandomDrama(mapID, CharID, *eventID, chooseIndex)
                                 : StoryRules::CheckSPEvent(mapID, CharID, *eventID, chooseIndex);
                },
                [&] {
                    if (drama)
                        StoryRules::FinishRandomDrama(mapID, CharID, *eventID, chooseIndex);
                    else
                        StoryRules::FinishSPEvent(mapID, CharID, *eventID, chooseIndex);
                });
    } else {
        return Refuse(DevAnswer::Unimplemented, NotSupported);
    }
    return Settled(SaveOf(caller.userId), changed, readable, refusal);
}

DevAnswer DevRequestHandler::Shop(const DevCall& call, const Caller& caller) {
    const std::string_view method =
        std::string_view(call.path).substr(std::string_view("IIAPServiceApi_v2_0/").size());
    wire::ResponseResult reply;
    if (!TableManager::IsInit()) {
        reply.FailMessage = PlayerInfoRules::NoTablesMessage;
        return Answer(reply);
    }
    DevUserState& user = store_.State(caller.userId);
    wire::ApiSaveData changed = SaveOf(caller.userId);
    // A working list of the transaction ids already applied, with nil entries as empty strings.
    // The rules get it next to the copied save, and both replace the stored ones only after
    // success.
    std::vector<std::string> applied;
    if (user.Transactions) {
        for (const wire::NullableString& id : *user.Transactions)
            applied.push_back(id.value_or(std::string()));
    }
    std::optional<ShopRules::Refusal> refusal;
    // This method carries bytes to be processed again instead of a single purchase record, so it
    // is tested before the method name is turned into a product kind.
    if (method == "CheckLocalIAPData") {
        wire::NullableBytes data;
        if (!ReadOne(call.body, data))
            return Refuse(DevAnswer::InvalidArgument, "the request does not read");
        refusal = ShopRules::Resend(changed, applied, data);
    } else {
        const std::optional<ShopProductKind> kind = ShopKindOfMethod(method);
        wire::IAP_TraData record;
        if (!kind || !ReadOne(call.body, record))
            return Refuse(DevAnswer::InvalidArgument, "the request does not read");
        refusal = ShopRules::Buy(changed, applied, *kind, record);
    }
    // Returns before the two assignments below, so a refused purchase changes neither the save nor
    // the list of ids.
    if (refusal) {
        reply.FailCode = refusal->code;
        reply.FailMessage = refusal->message;
        return Answer(reply);
    }
    SaveOf(caller.userId) = changed;
    // Replaces the whole list with the one the rules worked on, instead of adding to the old one,
    // which would repeat the ids copied from it.
    user.Transactions.emplace();
    for (std::string& id : applied)
        user.Transactions->push_back(std::move(id));
    reply.IsSuccess = true;
    reply.ResultData = changed;
    return Answer(reply);
}

DevAnswer DevRequestHandler::SongRecord(const DevCall& call, const Caller& caller) {
    DevUserState& state = store_.State(caller.userId);
    wire::ResponseResult_SongLibRecord reply;
    if (call.path == "ISongLibRecordServiceApi/AsnycRecord") {
        // The download carries no argument, so any body other than a single nil is refused. It
        // only reads the state and returns before the upload checks.
        if (!IsNil(call.body))
            return Refuse(DevAnswer::InvalidArgument, "the request does not read");
        reply.IsSuccess = true;
        reply.ResultData = state.SongLibRecord;
        // A player who never uploaded gets an empty document, never a success without one.
        if (!reply.ResultData) {
            const std::vector<uint8_t> empty = engine::Gzip::CompressText("");
            reply.ResultData = wire::Bytes(reinterpret_cast<const std::byte*>(empty.data()),
                                           reinterpret_cast<const std::byte*>(empty.data()) + empty.size());
        }
        return Answer(reply);
    }
    wire::NullableBytes record;
    if (!ReadOne(call.body, record))
        return Refuse(DevAnswer::InvalidArgument, "the request does not read");
    // 1F 8B are the two bytes that open every gzip stream. The size is tested first, so a record
    // of zero or one byte is never indexed past its end.
    const bool gzip =
        record && record->size() >= 2 && (*record)[0] == std::byte{0x1F} && (*record)[1] == std::byte{0x8B};
    if (!gzip || record->size() > MaxSongRecordBytes) {
        reply.FailMessage = "the song records are no gzip stream of at most 4 MiB";
        return Answer(reply);
    }
    // Judged with the user's state live: its profile decides which charts are open (without the tables
    // no chart is, and an upload that raises one is refused).
    SongRecordRules::Upload judged;
    // Compares the upload with the record still in the state, so it has to run before the new
    // record is moved in.
    const auto judge = [&] { judged = SongRecordRules::CheckUpload(state.SongLibRecord, record); };
    if (TableManager::IsInit())
        IslandFamilyRules::Read(SaveOf(caller.userId), judge);
    else
        judge();
    if (judged.refusal) {
        reply.FailCode = judged.failCode;
        reply.FailMessage = *judged.refusal;
        return Answer(reply);
    }
    // The order matters: CountSongs reads the record back from the store and must find the new
    // one. `record` is empty of use after the move.
    state.SongLibRecord = std::move(record);
    CountSongs(caller.userId);
    // The device tells of each play it hands to a work by its upload: the play a song push takes.
    if (judged.playedSeconds)
        WorkPlayTie::CountPlay(state, *judged.playedSeconds);
    reply.IsSuccess = true;
    return Answer(reply);
}

void DevRequestHandler::CountSongs(const std::string& userId) {
    if (!TableManager::IsInit())
        return;
    // A copy, so the record being counted does not depend on the state that the counters are
    // raised in.
    const wire::NullableBytes kept = store_.State(userId).SongLibRecord;
    // Only a counter the records raise is written (the state stays as it was otherwise).
    IslandFamilyRules::RunRefusable(SaveOf(userId), [&kept] {
        // The failure is no error for the caller: it signals that no counter rose, and the result
        // is dropped, so the upload succeeds either way.
        return SongRecordRules::RaiseCounters(kept) ? ServerAPIResult::Success()
                                                    : ServerAPIResult::Fail(0, "the song counters stand");
    });
}

DevAnswer DevRequestHandler::TableSync() const {
    wire::ResponseResult_TableData reply;
    // The bytes were prepared in the constructor, so each user gets the same table and a change to
    // the file shows only after a restart.
    if (!activityTasks_) {
        reply.FailMessage = activityTasksError_;
        return Answer(reply);
    }
    reply.IsSuccess = true;
    reply.ResultData = *activityTasks_;
    return Answer(reply);
}

std::optional<DevAnswer> DevRequestHandler::Remembered(const DevCall& call, const ServiceMethod& method,
                                                       const Caller& caller) {
    // Without a token, or with the empty one some methods may send, requests cannot be told apart,
    // so they are treated as new.
    if (!caller.requestToken || caller.requestToken->empty())
        return std::nullopt;
    const DevUserState& state = store_.State(caller.userId);
    if (!state.Replies)
        return std::nullopt;
    for (const std::optional<RememberedReply>& entry : *state.Replies) {
        if (!entry || entry->Token != caller.requestToken)
            continue;
        // The token alone is not enough; path and body must match as well. Token "t1" sent again
        // with the same nickname request returns the first reply, while "t1" with another nickname
        // gets the 409 answer and changes nothing.
        if (entry->Path == call.path && entry->Request == call.body && entry->Reply) {
            DevAnswer answer;
            answer.body = *entry->Reply;
            return answer;
        }
        const char* conflict = "the request token belongs to another request";
        // The conflict is sent in the reply type this method answers with, so the game can decode
        // it like any other reply.
        if (method.reply == ServiceMethod::Reply::SongLibRecord) {
            wire::ResponseResult_SongLibRecord reply;
            reply.FailCode = 409;
            reply.FailMessage = conflict;
            return Answer(reply);
        }
        wire::ResponseResult reply;
        reply.FailCode = 409;
        reply.FailMessage = conflict;
        return Answer(reply);
    }
    return std::nullopt;
}

void DevRequestHandler::Remember(const DevCall& call, const Caller& caller,
                                 const std::vector<std::byte>& reply) {
    if (!caller.requestToken || caller.requestToken->empty())
        return;
    DevUserState& state = store_.State(caller.userId);
    if (!state.Replies)
        state.Replies.emplace();
    // Keeps the request next to the reply because Remembered compares both. New entries go to the
    // end, so the one erased at the front is the oldest; a repeat of that request then finds no
    // entry and is handled as a new one.
    state.Replies->push_back(RememberedReply{*caller.requestToken, call.path, call.body, reply});
    if (state.Replies->size() > RememberedRepliesPerUser)
        state.Replies->erase(state.Replies->begin());
}
