/*
 * Adapts the shared three-way skip dialog to one campfire slot by answering the base's questions
 * about counts, captions and limits. Show binds the slot's index into the three actions and passes
 * them on with the slot's countdown. Ticket and gem counts come from the preview inventory,
 * because the board spends there while it is open.
 */
#include "screens/building/PopupUI_BuildingCampfireSkip.h"

#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "player/items/ItemManager_Fake.h"
#include "screens/building/AdsSkipCount.h"

namespace {

std::string UI(const char* key, std::vector<std::string> args = {}) {
    return LocalizationManager::GetTranslation(LocalizationTable::UI, key, args);
}

// The slot's action with the slot's index.
PopupUI_SkipChoiceBase::Action ForSlot(PopupUI_BuildingCampfireSkip::SlotAction action, int index) {
    // The base's actions take no argument, so the index is captured by value here. An empty action
    // becomes a callable that does nothing instead of throwing std::bad_function_call.
    return [action = std::move(action), index] {
        if (action)
            action(index);
    };
}

}  // namespace

void PopupUI_BuildingCampfireSkip::Show(CDSystem_Campfire_Fake& cdSystem, int index, SlotAction gem,
                                        SlotAction ticket, SlotAction ads) {
    // The slot is stored before the base opens the dialog, so Index is already right for whatever
    // runs during the opening.
    Index = index;
    PopupUI_SkipChoiceBase::Show(cdSystem, ForSlot(std::move(gem), index), ForSlot(std::move(ticket), index),
                                 ForSlot(std::move(ads), index));
}

int PopupUI_BuildingCampfireSkip::TicketCount() const {
    return PreviewTicketCount();
}

std::string PopupUI_BuildingCampfireSkip::TicketCaption() const {
    return UI("SkipGemInfo");
}

std::string PopupUI_BuildingCampfireSkip::AdsCaption() const {
    // The refresh time goes in as a reduction: 30 minutes would pass "-30" to the text.
    return UI("Format_M", {"-" + std::to_string(CampfireQuestCreatorBase::QuestRefreshMinutes)});
}

int PopupUI_BuildingCampfireSkip::AdsWatched() const {
    return AdsSkipCount::Campfire();
}

const char* PopupUI_BuildingCampfireSkip::AdsLimitLog() const {
    return "每日營火廣告收看次數已達上限";
}

// Gems already spent on the open board are gone from this count, before the queued events are
// sent.
int PopupUI_BuildingCampfireSkip::GemCount() const {
    return ItemManager_Fake::TotalGemCount();
}

void PopupUI_BuildingCampfireSkip::PlayTicketSound() const {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    PopupUI_SkipChoiceBase::PlayTicketSound();
}

void PopupUI_BuildingCampfireSkip::Awake() {
    PopupUI_SkipChoiceBase::Awake();
    FollowPreviewTickets();
}

void PopupUI_BuildingCampfireSkip::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingCampfireSkip",
        [](engine::GameObject& root) {
            // Lower than the timers' dialog, its captions in taller boxes.
            const Layout layout{600.0f, 280.0f, 170.0f, 280.0f, -120.0f, 40.0f, 100.0f};
            BuildTemplate(root, root.AddComponent<PopupUI_BuildingCampfireSkip>(), layout);
        });
}
