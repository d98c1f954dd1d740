#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/ScrollRect.h"
#include "screens/profile/ElementStoryReview.h"
#include "ui/layout/DropdownClan.h"

// The story review page of the profile: every dialogue of the dialogue table as a row under its
// island (one content container per island in play, chosen in the island dropdown); rows of read
// dialogues replay them.
class PagePlayerStory : public engine::Behaviour {
public:
    // Counting islands from 1, the first island that gets a copied container.
    static constexpr int ShowClanMustCount = 2;

    engine::ObjRef<::DropdownClan> DropdownClan;
    engine::ObjRef<engine::ui::ScrollRect> ScrollRectStoryReview;
    std::vector<engine::ObjRef<ElementStoryReview>> ElementStoryReviews;
    std::vector<engine::ObjRef<engine::RectTransform>> RectTransformsContents;
    // Makes a container like the first one under the given viewport (set by the template).
    std::function<engine::RectTransform&(engine::GameObject& viewport)> MakeContainer;

    // Once: the containers and the rows.
    engine::Task<void> Init();
    // Each time the page is shown: every row refreshed.
    void ShowSet();
    void CheckStoryFinish();
    void OnDropdownClanChange(int index);

private:
    bool built_ = false;
};
