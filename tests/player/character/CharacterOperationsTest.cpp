/*
 * Runs the local character manager's operations, feeding experience gems and changing the worn
 * piece, against the live save. The set-up gives island 0 one owned character, five gems of each
 * size and two free pieces. Operations return tasks that must already be complete, so no frames
 * are stepped. A success is checked on the saved records. A refusal is checked by its fail code
 * and by equal snapshots from before and after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/api/PlayerFailCodes.h"
#include "player/api/PlayerGameAPI.h"
#include "player/character/CharacterManager.h"
#include "player/items/ItemManager.h"
#include "tests/player/PlayerFixture.h"

namespace player_test {
namespace {

class CharacterOperationsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        PutCharacter(3, 50, 0.0f);
        // Writing the level is what makes the character owned. The table row alone is not enough
        // for the operations to accept it.
        Own(3);
        Hold(Map, ItemManager::ExpGemS, 5);
        Hold(Map, ItemManager::ExpGemM, 5);
        Hold(Map, ItemManager::ExpGemL, 5);
        Save().Set_EquipageValueStateData(Map, "p1", EquipageValueStateData("p1"));
        Save().Set_EquipageValueStateData(Map, "p2", EquipageValueStateData("p2"));
    }
    // Local operations finish inside the call, so an unfinished task is a test failure. The result
    // is moved out, which uses the task up.
    static ServerAPIResult Run(engine::Task<ServerAPIResult> task) {
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    // Returns a reference into the save and not a copy, so a call made after an operation shows
    // what that operation wrote.
    static const CharacterEquValueData& Slot(int charID) {
        return Save().Get_CharacterValueStateData(charID).GetCharacterEquValueData(Map);
    }

    std::shared_ptr<ICharacterManager> characters = PlayerGameAPI::MakeLocalCharacterManager();
};

TEST_F(CharacterOperationsTest, GemsGiveTheirExperienceAndAreTaken) {
    const int levelBefore = Save().Get_CharacterValueStateData(3).Level;
    // The preview has to come before the feeding, because it starts from the level and experience
    // held at that moment. 620 is what two small, one medium and one large gem give together.
    CharacterAddExpResult expected = CharacterManager::PreAddExp(3, 620);
    EXPECT_TRUE(Run(characters->ExpGemAddExp(Map, 3, 2, 1, 1, false)).IsSuccess);
    EXPECT_EQ(expected.AddExp, 620);
    EXPECT_EQ(Save().Get_CharacterValueStateData(3).Level, expected.New_Level);
    EXPECT_GT(expected.New_Level, levelBefore);
    EXPECT_EQ(ItemManager::GetItemCount(Map, ItemManager::ExpGemL), 4);
    EXPECT_EQ(ItemManager::GetItemCount(Map, ItemManager::ExpGemM), 4);
    EXPECT_EQ(ItemManager::GetItemCount(Map, ItemManager::ExpGemS), 3);
}

TEST_F(CharacterOperationsTest, FeedingIsRefusedUnchangedWithoutTheGemsOrAnOwnedCharacterBelowTheCap) {
    // Asking for a record creates it, so character 8 is in the save but was never given a level.
    // Character 77 has no record at all, and both must be refused.
    Save().Get_CharacterValueStateData(8);
    PutCharacter(9, 50, 0.0f);
    Own(9, CharacterManager::MaxLevel);
    struct Case {
        int character;
        int s;
        int m;
        int l;
        int code;
    };
    // Five gems of each size are held, so asking for six fails on the count. A negative count is
    // refused outright, even beside a medium gem that is held. Character 9 is already at the
    // highest level.
    const Case cases[] = {
        {3, 6, 0, 0, PlayerFailCodes::NotEnough},   {3, 0, 0, 6, PlayerFailCodes::NotEnough},
        {3, -1, 1, 0, PlayerFailCodes::NotAllowed}, {8, 1, 0, 0, PlayerFailCodes::NotAllowed},
        {77, 1, 0, 0, PlayerFailCodes::NotAllowed}, {9, 1, 0, 0, PlayerFailCodes::NotAllowed},
    };
    for (const Case& c : cases) {
        const std::string before = Snapshot();
        const ServerAPIResult result = Run(characters->ExpGemAddExp(Map, c.character, c.s, c.m, c.l, false));
        EXPECT_EQ(result.FailCode, c.code) << c.character << ": " << c.s << "/" << c.m << "/" << c.l;
        // Comparing the whole save also catches gems taken before the refusal, or a record created
        // for an unknown character.
        EXPECT_EQ(Snapshot(), before) << c.character;
    }
}

TEST_F(CharacterOperationsTest, ANewPieceLocksTheSlotForTwoHoursTheSamePieceChangesNothing) {
    EXPECT_TRUE(Run(characters->SetupEquipage(Map, 3, "p1", false)).IsSuccess);
    EXPECT_EQ(Slot(3).EquID, "p1");
    // The clock stands at 12:00, so the lock ends at 14:00.
    EXPECT_EQ(Slot(3).EquTimeE, Now().AddHours(2));
    // Ten minutes later a renewed lock would end at 14:10, so the equal snapshots prove that it
    // was not renewed.
    Advance(600);
    const std::string before = Snapshot();
    EXPECT_TRUE(Run(characters->SetupEquipage(Map, 3, "p1", false)).IsSuccess);
    EXPECT_EQ(Snapshot(), before) << "the old lock stays";
    // An empty id takes the piece off. This works while the lock still runs, and it clears the
    // lock as well.
    EXPECT_TRUE(Run(characters->SetupEquipage(Map, 3, "", false)).IsSuccess);
    EXPECT_EQ(Slot(3).EquID, "");
    EXPECT_EQ(Slot(3).EquTimeE, engine::DateTime::MinValue());
}

TEST_F(CharacterOperationsTest, APieceAnotherCharacterWearsOrTheIslandLacksIsRefusedUnchanged) {
    PutCharacter(4, 50, 0.0f);
    Own(4).SetCharacterEquValueData(Map, "p2", Now());
    struct Case {
        int character;
        std::string piece;
        int code;
    };
    // Each row fails for one reason: p2 is on character 4, "missing" is not in the island's store,
    // and p1 is free but character 12 is not owned.
    const Case cases[] = {{3, "p2", PlayerFailCodes::EquipageWorn},
                          {3, "missing", PlayerFailCodes::NotFound},
                          {12, "p1", PlayerFailCodes::NotAllowed}};
    for (const Case& c : cases) {
        const std::string before = Snapshot();
        EXPECT_EQ(Run(characters->SetupEquipage(Map, c.character, c.piece, false)).FailCode, c.code)
            << c.piece;
        EXPECT_EQ(Snapshot(), before) << c.piece;
    }
}

TEST_F(CharacterOperationsTest, ThePreviewWritesTheIdAndKeepsTheLock) {
    EXPECT_TRUE(Run(characters->SetupEquipage(Map, 3, "p1", false)).IsSuccess);
    const engine::DateTime lock = Slot(3).EquTimeE;
    // The preview writes straight into the slot and returns no task. Since the lock stays as it
    // was, a second call with the old id puts the slot back.
    characters->SetupEquipage_Fake(Map, 3, "p2");
    EXPECT_EQ(Slot(3).EquID, "p2");
    EXPECT_EQ(Slot(3).EquTimeE, lock);
    characters->SetupEquipage_Fake(Map, 3, "p1");
    EXPECT_EQ(Slot(3).EquID, "p1");
}

}  // namespace
}  // namespace player_test
