#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "tools/dev/examples/ExampleCalls.h"
#include "tools/dev/examples/ExampleSettings.h"

namespace Service {
class AreaServiceClient;
class CharacterServiceClient;
class FestivalServiceClient;
class HuntAreaServiceClient;
class MissionPointServiceClient;
}  // namespace Service

// Calls the island-adventure services one at a time with fixed arguments (area exploration, character
// experience and equipment, festivals, hunting areas, mission points) and logs each reply's success as
// "True" or "False". The clients are made at start from ServerUrl and Port as they stand then; the
// user id and identity token are read at each call, the request token is always empty.
class ClientExample_Adventure : public engine::Behaviour {
public:
    std::string ServerUrl = ExampleSettings::DefaultServerUrl;
    int32_t Port = ExampleSettings::DefaultPort;
    std::string UserId;
    // Never logged; empty calls are refused by the development server.
    std::string IdToken;

    ClientExample_Adventure();
    ~ClientExample_Adventure() override;

    void DoAreaExplore();
    void CheckExploreFinish();
    void FinishExplore();
    void SkipExplore();
    void FinishExplore_Song();
    void ExpGemAddExp();
    void SetupEquipage();
    void StartFestival();
    void DoFestival();
    void CheckFestivalEnd();
    void DoHuntArea();
    void CheckHuntAreaFInish();
    void FinishHuntArea();
    void SkipHuntArea();
    void FinishHuntArea_Song();
    void DoMissionPoint();
    void CheckMissionPointFInish();
    void FinishMissionPoint();
    void SkipMissionPoint();
    void FinishMissionPoint_Song();

    // Calls still awaiting their replies.
    int Pending() const { return calls_.Pending(); }
    // Calls that ended without a reply.
    int Failed() const { return calls_.Failed(); }

protected:
    void Start() override;

private:
    template <class Client, class Call>
    void Send(const std::unique_ptr<Client>& client, Call call);

    std::unique_ptr<Service::AreaServiceClient> mAreaServiceClient;
    std::unique_ptr<Service::CharacterServiceClient> mCharacterServiceClient;
    std::unique_ptr<Service::FestivalServiceClient> mFestivalServiceClient;
    std::unique_ptr<Service::HuntAreaServiceClient> mHuntAreaServiceClient;
    std::unique_ptr<Service::MissionPointServiceClient> mMissionPointServiceClient;
    ExampleCalls calls_;
};
