/*
 * Shows the album pictures of a song pack under a line that names the pack. Both Show overloads
 * end in Open, which reads the pack's row, prepares up to four slots, loads the pictures one after
 * another and opens the popup when the last one is in place. The time before a tap may close it
 * comes from RewardHoldPopup through HoldTime. Hide runs the caller's callback.
 */
#include "widgets/popups/PopupUI_RewardSongPack.h"

#include <cstdio>
#include <utility>

#include "core/assets/AtlasStation.h"
#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "data/tables/manager/TableManager.h"
#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/tasks/RunOwned.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/popups/RewardPopupLayout.h"

// Id 7 gives "SongPack007" and 1234 gives "SongPack1234", as the width of three is only a minimum.
// The buffer of 16 holds even the longest int, 11 characters with its sign, and the closing zero.
std::string PopupUI_RewardSongPack::ProductID(int packageId) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", packageId);
    return std::string("SongPack") + digits;
}

void PopupUI_RewardSongPack::Show(int packageId, std::function<void()> hideCallBack) {
    Show(ProductID(packageId), std::move(hideCallBack));
}

void PopupUI_RewardSongPack::Show(const std::string& productID, std::function<void()> hideCallBack) {
    // The id is captured by copy, since the caller's string may be gone before the task is done
    // with it.
    engine::RunOwned(Lifetime(), [this, productID, cb = std::move(hideCallBack)]() mutable {
        return Open(productID, std::move(cb));
    }).Forget();
}

engine::Task<void> PopupUI_RewardSongPack::Open(std::string productID, std::function<void()> hideCallBack) {
    const IAP_SongPackData* row = TableManager::IAP_SongPackTable.GetData(productID);
    if (row == nullptr) {
        engine::Log::Warning(std::string(UnknownPackLog) + productID);
        if (hideCallBack)
            hideCallBack();
        co_return;
    }
    HideCallBack = std::move(hideCallBack);
    // Translated twice: the row holds a key for the pack's name, and the translated name then
    // fills the placeholder in the sentence.
    if (TextUnlock)
        TextUnlock->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::IAP, "UnlockSongPackFormat",
            {LocalizationManager::GetTranslation(LocalizationTable::IAP, row->Localname)}));
    // Copied out of the row before the first wait, so the row pointer is not used after it.
    const std::array<int, 4> songs{row->Song1, row->Song2, row->Song3, row->Song4};
    for (size_t i = 0; i < ImageSong.size(); ++i) {
        if (engine::ui::Image* slot = ImageSong[i].Get()) {
            // The popup can be shown again for another pack, so each picture is switched off until
            // its new one has loaded. A negative song id removes the slot, while 0 keeps its place
            // without a picture: with 12, 30, 0, -1 three slots are active and two get pictures.
            slot->SetEnabled(false);
            slot->GetGameObject().SetActive(songs[i] >= 0);
        }
    }
    for (size_t i = 0; i < ImageSong.size(); ++i) {
        if (songs[i] < 1)
            continue;
        SpritePtr picture = co_await AtlasStation::GetAlbumAtlas(songs[i]);
        // The slot is fetched again after the wait instead of keeping the pointer from the loop
        // above, as the object may have gone meanwhile.
        if (engine::ui::Image* slot = ImageSong[i].Get()) {
            slot->SetSprite(picture);
            slot->SetColor(engine::Color::White());
            slot->SetEnabled(true);
        }
    }
    PopupUIBase::Show();
}

void PopupUI_RewardSongPack::Hide() {
    PopupUIBase::Hide();
    // A copy, so that a callback which shows this popup again can replace HideCallBack without
    // destroying the function being run.
    std::function<void()> callback = HideCallBack;
    if (callback)
        callback();
}

void PopupUI_RewardSongPack::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_RewardSongPack", [](engine::GameObject& root) {
            const engine::Vector2 size{1500.0f, 700.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            RewardPopupLayout::Rays(group, {0.0f, 40.0f}, 900.0f);
            auto& popup = root.AddComponent<PopupUI_RewardSongPack>();
            // The shown slots stand side by side in the middle.
            engine::GameObject& songs = engine::GameObject::CreateUI("SongGroup", &group);
            songs.GetRectTransform()->SetAnchoredPosition({0.0f, 50.0f});
            songs.GetRectTransform()->SetSizeDelta({1400.0f, 320.0f});
            auto& row = songs.AddComponent<engine::ui::HorizontalLayoutGroup>();
            row.SetSpacing(44.0f);
            // The row only places the slots and leaves their size of 296 alone. Four of them take
            // 4 * 296 + 3 * 44 = 1316 of the 1400 available; with expansion off, fewer slots keep
            // the gap of 44 and stay centred.
            row.SetControlChildWidth(false);
            row.SetControlChildHeight(false);
            row.SetChildForceExpandWidth(false);
            row.SetChildForceExpandHeight(false);
            row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            for (size_t i = 0; i < popup.ImageSong.size(); ++i) {
                auto& slot = PopupLayout::Box(songs, "ImageSong" + std::to_string(i + 1), {0.0f, 0.0f},
                                              {296.0f, 296.0f}, {0.22f, 0.24f, 0.30f, 1.0f});
                slot.SetRaycastTarget(false);
                RewardPopupLayout::AlbumFrame(slot.GetGameObject(), 296.0f);
                popup.ImageSong[i] = slot;
            }
            // Wide enough for a long pack name in one line in every language.
            popup.TextUnlock = RewardPopupLayout::Ribbon(group, {0.0f, -250.0f}, 1320.0f, "TextUnlock");
            popup.ObjBlock = &RewardPopupLayout::Block(root);
        });
}
