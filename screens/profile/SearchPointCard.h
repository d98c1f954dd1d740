#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/tasks/SearchPointData.h"
#include "engine/base/Vector2.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ElementItemFrame5;

// How a search point shows in the gallery's cells and in the rows of a hunting area's information:
// before the player unlocked it a silhouette, "? ? ?" and its requirements in red, without rewards;
// once unlocked its picture, name, requirements in brown and a frame for each item it may give.
class SearchPointCard {
public:
    static constexpr const char* RewardTemplate = "ElementItemFrame5";
    static constexpr const char* UnknownName = "? ? ?";
    static constexpr const char* AttributeFormat = "<size=80%><color=#DF2A1F> {0}</color></size>";
    static constexpr const char* AttributeFormat2 = "<size=80%><color=#63380F> {0}</color></size>";
    static constexpr int ItemNone = -1;
    static constexpr engine::Vector2 UnknownSize{80.0f, 80.0f};
    // The rich text lays out anew this many frames after it was written.
    static constexpr int ConditionRelayoutFrames = 5;

    // Where a card shows; the frames are the card's own list.
    struct Parts {
        engine::ObjRef<engine::ui::Image> icon;
        std::shared_ptr<const engine::Sprite> unknownSprite;
        engine::Vector2 iconSize{120.0f, 120.0f};
        engine::ObjRef<engine::ui::Text> name;
        engine::ObjRef<engine::ui::Text> requirements;
        engine::ObjRef<engine::RectTransform> rewardGroup;
        std::vector<engine::ObjRef<ElementItemFrame5>>* frames = nullptr;
    };

    // The terrain icon of a sub-type ("" for 9, none for others).
    static const char* TypeIconName(int subtype);
    // The attribute's "UI" key by code ("" for none).
    static const char* AttributeKey(int attribute);
    // The requirement of one attribute in the format's {0}; empty for an attribute it does not know.
    static std::string AttributeText(int attribute, int attributeValue, const std::string& format);
    // " <heading>\n<attribute 1>\n<attribute 2>", each attribute in the format's {0}.
    static std::string RequirementText(const SearchPointData& point, const std::string& format);
    // The sub-type's icon in the image: hidden for 9, shown with its sprite for a known kind; an
    // unknown kind changes nothing.
    static void ShowTypeIcon(const engine::ObjRef<engine::ui::Image>& image, int subtype);

    // Shows the point, unlocked or not, giving the card's earlier frames back first. False once
    // stale() tells that a later showing started meanwhile.
    static engine::Task<bool> Show(Parts parts, int searchPointID, SearchPointData point, bool unlocked,
                                   std::function<bool()> stale);
    static void RecoverFrames(std::vector<engine::ObjRef<ElementItemFrame5>>& frames);
    // Hides the requirements for the frames their rich text takes to lay out anew, then shows them.
    static engine::Task<void> Relayout(engine::ObjRef<engine::ui::Text> requirements);
};
