/*
 * Loads the picture of one search point into a small framed icon and registers the template that
 * builds it. SetData stores the id at once, while the picture follows from a task that a later
 * SetData outdates by raising the load number.
 */
#include "screens/character/ElementMissionTarget.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "widgets/frames/SearchPointPicture.h"
#include "widgets/screen/ScreenLayout.h"

void ElementMissionTarget::SetData(int searchPointID) {
    searchPointID_ = searchPointID;
    const unsigned load = ++load_;
    engine::ObjRef<ElementMissionTarget> self = this;
    engine::RunOwned(Lifetime(), [self, searchPointID, load]() -> engine::Task<void> {
        SpritePtr sprite = co_await SearchPointPicture::Load(searchPointID);
        // A slow load for an earlier id is dropped here: after two calls load_ is 2 and the task
        // holding 1 no longer matches. A null sprite leaves the icon as it was.
        if (self && self->load_ == load && self->ImageIcon && sprite)
            self->ImageIcon->SetSprite(std::move(sprite));
    }).Forget();
}

void ElementMissionTarget::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            using L = ScreenLayout;
            root.GetRectTransform()->SetSizeDelta({110.0f, 110.0f});
            auto& target = root.AddComponent<ElementMissionTarget>();
            L::Box(root, "ImageBack", {0.0f, 0.0f}, {108.0f, 108.0f}, L::Ink);
            target.ImageIcon =
                &L::Box(root, "ImageIcon", {0.0f, 0.0f}, {100.0f, 100.0f}, engine::Color::White());
        });
}
