#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/services/ServerAPIResult.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/building/BuildingRef.h"
#include "screens/building/ElementButtonUpgrade.h"
#include "ui/popup/PopupUIBase.h"

namespace engine {
class GameObject;
}

// The head every building popup shares: the building's name and level, the upgrade button (the
// upgrade sheet opens over this popup, which fades out until it closes), the tutorial button of the
// building kind (shown only for a kind whose tutorial is in the table) and the close button (also the back
// key). Buttons act only while the popup is shown.
class BuildingPopupBase : public PopupUIBase {
public:
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextLevel;
    engine::ObjRef<engine::ui::Button> ButtonInfo;
    engine::ObjRef<ElementButtonUpgrade> ElementButtonUpgrade;
    engine::ObjRef<engine::ui::Button> ButtonX;

    const std::optional<BuildingRef>& Building() const { return building_; }
    virtual void ClickInfo();
    virtual void ClickUpgrade();
    virtual void ClickX();
    void EscapeDo() override { ClickX(); }

    // The tutorial of a building kind; nothing for a kind without one.
    static std::optional<int> TutorialID(int buildingType);
    // Whether the tutorial table holds the kind's tutorial.
    static bool HasTutorial(int buildingType);

    // A failed manager call: the failure handler of its code with `repeat` (the same request with the
    // first token) and leaving the island as the way out (not for a batch refused for its event times,
    // which stays queued for the next flush).
    static void Fail(const ServerAPIResult& result, std::function<void()> repeat);
    // The building kind's picture in the image: hidden until it is loaded, then shown in white.
    static void ShowBuildingPicture(const engine::ObjRef<engine::ui::Image>& image, int buildingType);

protected:
    void Awake() override;
    // The standard opening for the building, with the head filled.
    void OpenFor(const BuildingRef& building, std::function<void()> callback);
    // Title, level and upgrade button again from the saved record.
    void SetupHead();
    // Busy while a manager call is awaited: the status is Wait and no button acts (one request at a
    // time); back to Show when the call has returned and the popup is still open.
    void SetBusy(bool busy);
    bool IsBusy() const { return busy_; }

    // The panel with its head, wired into `popup`; returns the "PopupGroup" panel.
    static engine::GameObject& BuildFrame(engine::GameObject& root, BuildingPopupBase& popup,
                                          engine::Vector2 size);

private:
    std::optional<BuildingRef> building_;
    bool busy_ = false;
    std::vector<engine::ScopedConnection> clicks_;
};
