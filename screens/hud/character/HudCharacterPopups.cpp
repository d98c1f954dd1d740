#include "screens/hud/character/HudCharacterPopups.h"

#include <utility>

#include "engine/base/Log.h"
#include "screens/character/CharacterScreensSetup.h"
#include "ui/station/UIStation.h"
#include "widgets/MessageManager.h"

namespace {

// The character screens' opener of the work overview, where they have one.
template <typename Screens>
concept OpensWorkState = requires(std::function<void()> close) {
    Screens::OpenCharacterWorkState(close);
};

template <typename Screens>
void OpenWorkState(std::function<void()>& close) {
    if constexpr (OpensWorkState<Screens>)
        Screens::OpenCharacterWorkState(std::move(close));
}

}  // namespace

bool HudCharacterPopups::HasWorkState() {
    return OpensWorkState<CharacterScreensSetup>;
}

void HudCharacterPopups::ShowCharacter(std::function<void()> closeCallback) {
    if (UIStation::ExistingInstance() == nullptr) {
        if (closeCallback)
            closeCallback();
        return;
    }
    CharacterScreensSetup::OpenCharacterSheet(std::move(closeCallback));
}

void HudCharacterPopups::ShowCharacterWorkState(std::function<void()> closeCallback) {
    if (UIStation::ExistingInstance() == nullptr) {
        if (closeCallback)
            closeCallback();
        return;
    }
    if (OpensWorkState<CharacterScreensSetup>) {
        engine::Log::Message("MainUI_MainGameFeature: opening the work overview PopupUI_CharacterWorkState");
        OpenWorkState<CharacterScreensSetup>(closeCallback);
        return;
    }
    engine::Log::Message(
        "MainUI_MainGameFeature: the work overview PopupUI_CharacterWorkState is not built yet");
    MessageManager::Error_NotOpenContent(std::move(closeCallback));
}
