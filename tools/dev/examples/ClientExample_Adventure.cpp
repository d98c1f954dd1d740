#include "tools/dev/examples/ClientExample_Adventure.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "net/services/AreaServiceClient.h"
#include "net/services/CharacterServiceClient.h"
#include "net/services/FestivalServiceClient.h"
#include "net/services/HuntAreaServiceClient.h"
#include "net/services/MissionPointServiceClient.h"

ClientExample_Adventure::ClientExample_Adventure() = default;
ClientExample_Adventure::~ClientExample_Adventure() = default;

void ClientExample_Adventure::Start() {
    mAreaServiceClient = std::make_unique<Service::AreaServiceClient>(ServerUrl, Port);
    mCharacterServiceClient = std::make_unique<Service::CharacterServiceClient>(ServerUrl, Port);
    mFestivalServiceClient = std::make_unique<Service::FestivalServiceClient>(ServerUrl, Port);
    mHuntAreaServiceClient = std::make_unique<Service::HuntAreaServiceClient>(ServerUrl, Port);
    mMissionPointServiceClient = std::make_unique<Service::MissionPointServiceClient>(ServerUrl, Port);
}

template <class Client, class Call>
void ClientExample_Adventure::Send(const std::unique_ptr<Client>& client, Call call) {
    if (!client) {
        engine::Log::Warning("ClientExample_Adventure: not started yet");
        return;
    }
    Client* target = client.get();
    calls_.Send(GetGameObject().Lifetime(),
                [target, call, user = UserId, token = IdToken]() -> engine::Task<std::string> {
                    const wire::ResponseResult result = co_await call(*target, user, token);
                    co_return result.IsSuccess ? "True" : "False";
                });
}

void ClientExample_Adventure::DoAreaExplore() {
    Send(mAreaServiceClient, [](auto& c, auto u, auto t) { return c.DoAreaExplore(u, t, 0, 1, 1, -1, ""); });
}
void ClientExample_Adventure::CheckExploreFinish() {
    Send(mAreaServiceClient, [](auto& c, auto u, auto t) { return c.CheckExploreFinish(u, t, 0, 1, ""); });
}
void ClientExample_Adventure::FinishExplore() {
    Send(mAreaServiceClient, [](auto& c, auto u, auto t) { return c.FinishExplore(u, t, 0, 1, ""); });
}
void ClientExample_Adventure::SkipExplore() {
    Send(mAreaServiceClient, [](auto& c, auto u, auto t) { return c.SkipExplore(u, t, 1, -900, ""); });
}
void ClientExample_Adventure::FinishExplore_Song() {
    Send(mAreaServiceClient, [](auto& c, auto u, auto t) { return c.FinishExplore_Song(u, t, 1, ""); });
}
void ClientExample_Adventure::ExpGemAddExp() {
    Send(mCharacterServiceClient,
         [](auto& c, auto u, auto t) { return c.ExpGemAddExp(u, t, 0, 0, 1, 1, 1, ""); });
}
void ClientExample_Adventure::SetupEquipage() {
    Send(mCharacterServiceClient,
         [](auto& c, auto u, auto t) { return c.SetupEquipage(u, t, 0, 0, "Test", ""); });
}
void ClientExample_Adventure::StartFestival() {
    Send(mFestivalServiceClient, [](auto& c, auto u, auto t) { return c.StartFestival(u, t, 0, true, ""); });
}
void ClientExample_Adventure::DoFestival() {
    Send(mFestivalServiceClient,
         [](auto& c, auto u, auto t) { return c.DoFestival(u, t, 0, 5, 400000, 0, -1, 0, ""); });
}
void ClientExample_Adventure::CheckFestivalEnd() {
    Send(mFestivalServiceClient, [](auto& c, auto u, auto t) { return c.CheckFestivalEnd(u, t, 0, 5, ""); });
}
void ClientExample_Adventure::DoHuntArea() {
    Send(mHuntAreaServiceClient,
         [](auto& c, auto u, auto t) { return c.DoHuntArea(u, t, 0, 0, 0, -1, 0, ""); });
}
void ClientExample_Adventure::CheckHuntAreaFInish() {
    Send(mHuntAreaServiceClient,
         [](auto& c, auto u, auto t) { return c.CheckHuntAreaFInish(u, t, 0, 0, ""); });
}
void ClientExample_Adventure::FinishHuntArea() {
    Send(mHuntAreaServiceClient, [](auto& c, auto u, auto t) { return c.FinishHuntArea(u, t, 0, 0, ""); });
}
void ClientExample_Adventure::SkipHuntArea() {
    Send(mHuntAreaServiceClient, [](auto& c, auto u, auto t) { return c.SkipHuntArea(u, t, 0, -900, ""); });
}
void ClientExample_Adventure::FinishHuntArea_Song() {
    Send(mHuntAreaServiceClient,
         [](auto& c, auto u, auto t) { return c.FinishHuntArea_Song(u, t, 0, true, ""); });
}
void ClientExample_Adventure::DoMissionPoint() {
    Send(mMissionPointServiceClient,
         [](auto& c, auto u, auto t) { return c.DoMissionPoint(u, t, 0, "", 0, -1, 0, ""); });
}
void ClientExample_Adventure::CheckMissionPointFInish() {
    Send(mMissionPointServiceClient,
         [](auto& c, auto u, auto t) { return c.CheckMissionPointFInish(u, t, 0, "", ""); });
}
void ClientExample_Adventure::FinishMissionPoint() {
    Send(mMissionPointServiceClient,
         [](auto& c, auto u, auto t) { return c.FinishMissionPoint(u, t, 0, "", ""); });
}
void ClientExample_Adventure::SkipMissionPoint() {
    Send(mMissionPointServiceClient,
         [](auto& c, auto u, auto t) { return c.SkipMissionPoint(u, t, 0, -900, ""); });
}
void ClientExample_Adventure::FinishMissionPoint_Song() {
    Send(mMissionPointServiceClient,
         [](auto& c, auto u, auto t) { return c.FinishMissionPoint_Song(u, t, 0, true, ""); });
}
