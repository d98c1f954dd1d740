#pragma once

#include <memory>

#include "data/save/getters/CharacterManager_Getter_Client.h"

// The character family on the device. Feeding gems is refused (a code of PlayerFailCodes, nothing
// changed) for a negative count, gems not held, a character not owned or one at the level cap;
// equipping for a piece the island lacks or another character wears.
class CharacterManager_Client : public ICharacterManager {
public:
    static constexpr int EquipageLockHours = 2;

    explicit CharacterManager_Client(std::shared_ptr<::CharacterManager_Getter_Client> getter);

    ICharacterManager_Getter& CharacterManager_Getter() override { return *getter_; }
    ::CharacterManager_Getter_Client& CharacterManager_Getter_Client() { return *getter_; }

    engine::Task<ServerAPIResult> ExpGemAddExp(int mapID, int CharID, int sCount, int mCount, int lCount,
                                               bool isRepeatApi) override;
    engine::Task<ServerAPIResult> SetupEquipage(int mapID, int CharID, std::string equipItemID,
                                                bool isRepeatApi) override;
    void SetupEquipage_Fake(int mapID, int CharID, const std::string& equipItemID) override;

    // The checks of the two operations: success when they may go ahead. The forms with the records'
    // state are the rule itself, shared with the development server.
    static ServerAPIResult CheckExpGemAddExp(int mapID, int CharID, int sCount, int mCount, int lCount);
    struct GemsHeld {
        int s = 0;
        int m = 0;
        int l = 0;
    };
    static ServerAPIResult CheckExpGemAddExp(int CharID, bool owned, int level, int sCount, int mCount,
                                             int lCount, GemsHeld held);
    static ServerAPIResult CheckSetupEquipage(int mapID, int CharID, const std::string& equipItemID);
    static ServerAPIResult CheckSetupEquipage(int CharID, bool owned, const std::string& equipItemID,
                                              bool held, bool wornByAnother);
    // 500 a large, 100 a medium and 10 a small gem.
    static int ExpOfGems(int sCount, int mCount, int lCount);

private:
    std::shared_ptr<::CharacterManager_Getter_Client> getter_;
};
