#pragma once

#include <array>
#include <memory>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The statistics page of the profile: name, avatar, rating with its badge, and the player's chart
// records of every difficulty or of one, chosen in the dropdown (difficulties 4 and 5 listed only once
// a chart of theirs is playable).
class PagePlayerData : public engine::Behaviour {
public:
    // Heights of the dropdown's option list with four, five and six options.
    static constexpr float ListHeight4 = 120.0f;
    static constexpr float ListHeight5 = 180.0f;
    static constexpr float ListHeight6 = 240.0f;

    engine::ObjRef<engine::ui::Image> ImagePlayerHead;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextRating;
    float RatingValue = 0.0f;
    engine::ObjRef<engine::ui::Image> ImageRating;
    std::array<std::shared_ptr<const engine::Sprite>, 4> SpriteRating;
    engine::ObjRef<engine::ui::Dropdown> DropdownDifficulty;
    engine::ObjRef<engine::ui::Text> TextScore;
    engine::ObjRef<engine::ui::Text> TextNoPlay;
    engine::ObjRef<engine::ui::Text> TextCleared;
    engine::ObjRef<engine::ui::Text> TextFullCombo;
    engine::ObjRef<engine::ui::Text> TextAllPerfect;

    // The height the option list is given (the dropdown's list template).
    float DropdownListHeight() const { return listHeight_; }
    // The badge shown now (0 to 3).
    int RatingBadge() const { return badge_; }

    // The whole page: name and avatar, rating, dropdown options, figures.
    void ShowSet();
    void BaseAreaSet();
    void RatingDataSet();
    void DifficultyOptionsSet();
    void StatsScoreUpdate();
    void SetStatsDifficulty(int value);

protected:
    void Awake() override;

private:
    float listHeight_ = ListHeight4;
    int badge_ = 0;
    engine::ScopedConnection dropdown_;
};
