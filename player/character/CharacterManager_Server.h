#pragma once

#include <memory>
#include <string>

#include "core/gameapi/ICharacterManager.h"
#include "data/save/getters/CharacterManager_Getter_Client.h"
#include "net/services/CharacterServiceClient.h"

// The character family in server mode: the server applies the rule; the character (and the island's
// items) of the reply are merged. Equipping the piece already worn succeeds without a call.
class CharacterManager_Server : public ICharacterManager {
public:
    CharacterManager_Server(std::shared_ptr<::CharacterManager_Getter_Client> getter,
                            const std::string& serverUrl, int port);
    CharacterManager_Server(std::shared_ptr<::CharacterManager_Getter_Client> getter,
                            std::unique_ptr<Service::CharacterServiceClient> client);

    ICharacterManager_Getter& CharacterManager_Getter() override { return *getter_; }
    ::CharacterManager_Getter_Client& CharacterManager_Getter_Client() { return *getter_; }

    engine::Task<ServerAPIResult> ExpGemAddExp(int mapID, int CharID, int sCount, int mCount, int lCount,
                                               bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SetupEquipage(int mapID, int CharID, std::string equipItemID,
                                                bool isRepeatApi) override;
    // Local, as in local mode: the id written into the slot, the lock kept.
    void SetupEquipage_Fake(int mapID, int CharID, const std::string& equipItemID) override;

    std::unique_ptr<Service::CharacterServiceClient> mServiceClient;

private:
    std::shared_ptr<::CharacterManager_Getter_Client> getter_;
};
