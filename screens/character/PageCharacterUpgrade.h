#pragma once

#include <functional>

#include "data/save/model/CharacterAddExpResult.h"
#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/character/UpgradeItemGroup.h"

// The level-up page of the character sheet: the counts of the three experience gems (500, 100 and 10
// experience), the experience they give, the level now and after them, and the button that feeds
// them. A gem count change previews the gains on the sheet; a level-up refreshes it.
class PageCharacterUpgrade : public engine::Behaviour {
public:
    engine::ObjRef<UpgradeItemGroup> UpgradeItemGroup1;
    engine::ObjRef<UpgradeItemGroup> UpgradeItemGroup2;
    engine::ObjRef<UpgradeItemGroup> UpgradeItemGroup3;
    engine::ObjRef<engine::ui::Text> TextExpReward;
    engine::ObjRef<engine::ui::Text> TextLevelOld;
    engine::ObjRef<engine::ui::Text> TextLevelNew;
    engine::ObjRef<engine::ui::Button> ButtonDoUpgrade;

    // The sheet's preview of the gains and its refresh after a level-up.
    std::function<void(const CharacterAddExpResult&)> ShowAddExpPreview;
    std::function<void()> RefreshCharacter;

    int CharID = 0;
    const CharacterAddExpResult& Preview() const { return preview_; }
    int ExpReward() const { return expReward_; }
    // A level-up request is on its way: a second one is refused until it returns.
    bool Requesting() const { return requesting_; }

    static PageCharacterUpgrade& Build(engine::GameObject& parent, const char* name,
                                       engine::Vector2 position);
    // 500 x large + 100 x medium + 10 x small.
    static int RewardOf(int large, int medium, int small) { return 500 * large + 100 * medium + 10 * small; }

    void SetData(int charID);
    void ClickDoUpgrade();
    void MathExpReward();

protected:
    void Awake() override;

private:
    void EnsureStarted();
    engine::Task<void> DoExpGemAddExp(bool isRepeatApi);
    void SetExpReward(int value);

    int expReward_ = 0;
    bool requesting_ = false;
    bool started_ = false;
    CharacterAddExpResult preview_;
    engine::ScopedConnection click_;
};
