#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/popups/RewardHoldPopup.h"

// A bought song pack with the album pictures of its songs; a tap closes it once it has been shown
// for 1 s, and the close callback runs at the tap. A product id without a pack row is logged and the
// callback runs at once, without opening.
class PopupUI_RewardSongPack : public RewardHoldPopup {
public:
    static constexpr float HoldSeconds = 1.0f;
    static constexpr const char* UnknownPackLog = "PopupUI_RewardSongPack: no song pack ";

    engine::ObjRef<engine::ui::Text> TextUnlock;
    std::array<engine::ObjRef<engine::ui::Image>, 4> ImageSong;
    std::function<void()> HideCallBack;

    // "SongPack" followed by the id in at least three digits.
    static std::string ProductID(int packageId);

    void Show(int packageId, std::function<void()> hideCallBack);
    void Show(const std::string& productID, std::function<void()> hideCallBack);
    using RewardHoldPopup::Show;

    // The base closing, and the callback at once.
    void Hide() override;

    static void RegisterTemplate();

protected:
    float HoldTime() const override { return HoldSeconds; }

private:
    engine::Task<void> Open(std::string productID, std::function<void()> hideCallBack);
};
