/*
 * Runs the level-up page, from choosing gems to the server request that spends them. Build creates
 * the widgets and EnsureStarted wires them once. A count change in a gem group leads to
 * MathExpReward, which recomputes the reward and the level preview and passes the new level back
 * to the groups. The button sends the chosen counts through DoExpGemAddExp, with requesting_
 * holding back further clicks until the request has succeeded or its failure has been dealt with.
 */
#include "screens/character/PageCharacterUpgrade.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/api/PlayerGameAPI.h"
#include "player/character/CharacterManager.h"
#include "player/items/ItemManager.h"
#include "player/map/MapManager.h"
#include "player/services/FailThenLobby.h"
#include "widgets/screen/ScreenLayout.h"

PageCharacterUpgrade& PageCharacterUpgrade::Build(engine::GameObject& parent, const char* name,
                                                  engine::Vector2 position) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, {800.0f, 560.0f});
    auto& page = node.AddComponent<PageCharacterUpgrade>();
    page.UpgradeItemGroup1 = &UpgradeItemGroup::Build(node, "UpgradeItemGroup1", {0.0f, 200.0f});
    page.UpgradeItemGroup2 = &UpgradeItemGroup::Build(node, "UpgradeItemGroup2", {0.0f, 80.0f});
    page.UpgradeItemGroup3 = &UpgradeItemGroup::Build(node, "UpgradeItemGroup3", {0.0f, -40.0f});
    L::Caption(node, "TextExpRewardTitle", {-240.0f, -130.0f}, {280.0f, 50.0f}, 30, "UI", "ExpReward", L::Dim,
               engine::TextAnchor::MiddleLeft);
    page.TextExpReward = &L::Label(node, "TextExpReward", {-20.0f, -130.0f}, {200.0f, 50.0f}, 34, L::Title,
                                   engine::TextAnchor::MiddleLeft);
    page.TextLevelOld = &L::Label(node, "TextLevelOld", {160.0f, -130.0f}, {90.0f, 50.0f}, 34);
    L::Label(node, "TextArrow", {230.0f, -130.0f}, {50.0f, 50.0f}, 34).SetText("→");
    page.TextLevelNew = &L::Label(node, "TextLevelNew", {300.0f, -130.0f}, {90.0f, 50.0f}, 34);
    page.ButtonDoUpgrade = &L::Button(node, "ButtonDoUpgrade", {0.0f, -220.0f}, {360.0f, 90.0f}, L::Confirm,
                                      "UI", "CharacterLevelUp");
    return page;
}

void PageCharacterUpgrade::Awake() {
    // SetData makes the same call, so whichever comes first does the setup and the other finds
    // started_ set.
    EnsureStarted();
}

void PageCharacterUpgrade::EnsureStarted() {
    // The page may be filled while it is still hidden: it sets itself up on its first use.
    if (started_)
        return;
    // Set before the groups are wired, so a count change reported during Init would already pass
    // the check in MathExpReward.
    started_ = true;
    struct Gem {
        engine::ObjRef<UpgradeItemGroup>* group;
        int itemID;
    };
    // Group 1 holds the large gem, group 2 the medium and group 3 the small; RewardOf and the
    // server request rely on this assignment. The callbacks are assigned before Init so that they
    // are in place when it runs.
    for (const Gem& gem :
         {Gem{&UpgradeItemGroup1, ItemManager::ExpGemL}, Gem{&UpgradeItemGroup2, ItemManager::ExpGemM},
          Gem{&UpgradeItemGroup3, ItemManager::ExpGemS}}) {
        if (!*gem.group)
            continue;
        (*gem.group)->OnUseCountChange = [this](int) { MathExpReward(); };
        (*gem.group)->PreviewAtTop = [this] {
            // With whole levels this means the preview has reached MaxLevel. It is computed anew
            // from expReward_ on each call, so it follows the counts of all three groups together.
            return CharacterManager::PreAddExp(CharID, expReward_).New_Level > CharacterManager::MaxLevel - 1;
        };
        (*gem.group)->Init(gem.itemID);
    }
    if (ButtonDoUpgrade)
        click_ = ButtonDoUpgrade->OnClick().Connect([this] { ClickDoUpgrade(); }, Lifetime());
    SetExpReward(0);
}

void PageCharacterUpgrade::SetExpReward(int value) {
    expReward_ = value;
    if (TextExpReward)
        TextExpReward->SetText(std::to_string(value));
}

void PageCharacterUpgrade::SetData(int charID) {
    EnsureStarted();
    // CharID is set before the resets, because a count change they report would make MathExpReward
    // preview the character named here.
    CharID = charID;
    for (auto* group : {&UpgradeItemGroup1, &UpgradeItemGroup2, &UpgradeItemGroup3})
        if (*group)
            (*group)->ResetValue();
    const CharacterValueStateData* record = CharacterManager::GetCharacterValueStateData(charID);
    // This second pass runs after all resets, so the groups end with the character's recorded
    // level and not with one from a preview in between. Without a record the level check is
    // skipped.
    for (auto* group : {&UpgradeItemGroup1, &UpgradeItemGroup2, &UpgradeItemGroup3})
        if (*group && record != nullptr)
            (*group)->CheckLevelMax(record->Level);
}

void PageCharacterUpgrade::MathExpReward() {
    if (!started_)
        return;
    auto count = [](const engine::ObjRef<UpgradeItemGroup>& group) { return group ? group->UseCount() : 0; };
    // With 2 large, 1 medium and 3 small gems the reward is 1000 + 100 + 30 = 1130. A missing
    // group counts as zero.
    SetExpReward(RewardOf(count(UpgradeItemGroup1), count(UpgradeItemGroup2), count(UpgradeItemGroup3)));
    preview_ = CharacterManager::PreAddExp(CharID, expReward_);
    // The gems share one experience total, so a change in one group has to update the level limit
    // of all three.
    for (auto* group : {&UpgradeItemGroup1, &UpgradeItemGroup2, &UpgradeItemGroup3})
        if (*group)
            (*group)->CheckLevelMax(preview_.New_Level);
    if (ShowAddExpPreview)
        ShowAddExpPreview(preview_);
    if (TextLevelOld)
        TextLevelOld->SetText(std::to_string(preview_.Old_Level));
    if (TextLevelNew)
        TextLevelNew->SetText(preview_.New_Level == preview_.Old_Level
                                  ? std::to_string(preview_.New_Level)
                                  : "<color=#FF2E1E>" + std::to_string(preview_.New_Level) + "</color>");
}

void PageCharacterUpgrade::ClickDoUpgrade() {
    // A click without a reward or during a running request does nothing.
    if (expReward_ <= 0 || requesting_)
        return;
    engine::RunOwned(Lifetime(), [this] { return DoExpGemAddExp(false); }).Forget();
}

engine::Task<void> PageCharacterUpgrade::DoExpGemAddExp(bool isRepeatApi) {
    // Set before the first suspension, so a second click cannot start another request while this
    // one waits.
    requesting_ = true;
    auto count = [](const engine::ObjRef<UpgradeItemGroup>& group) { return group ? group->UseCount() : 0; };
    // The counts go out as small, medium, large, the reverse of the group numbers; swapping them
    // would spend the wrong gems.
    const ServerAPIResult result = co_await PlayerGameAPI::CharacterManager()->ExpGemAddExp(
        MapManager::NowMapID(), CharID, count(UpgradeItemGroup3), count(UpgradeItemGroup2),
        count(UpgradeItemGroup1), isRepeatApi);
    requesting_ = false;
    if (result.IsSuccess) {
        SoundManager::Instance().PlaySound(eSound::BufUp);
        // The counts return to their start before the sheet refreshes, so the spent gems are no
        // longer chosen when RefreshCharacter runs.
        for (auto* group : {&UpgradeItemGroup1, &UpgradeItemGroup2, &UpgradeItemGroup3})
            if (*group)
                (*group)->ResetValue();
        if (RefreshCharacter)
            RefreshCharacter();
        co_return;
    }
    // The repeat keeps the counts still chosen; nothing else is sent meanwhile.
    requesting_ = true;
    // The first callback sends the request again with isRepeatApi set. It calls DoExpGemAddExp
    // directly, since ClickDoUpgrade would refuse while requesting_ is true. The second callback
    // clears the flag and so lets the button work again.
    FailThenLobby(
        result, [this] { engine::RunOwned(Lifetime(), [this] { return DoExpGemAddExp(true); }).Forget(); },
        [this] { requesting_ = false; });
}
