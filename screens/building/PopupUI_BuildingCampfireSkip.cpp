#include "screens/building/PopupUI_BuildingCampfireSkip.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "island/base/campfire/CampfireQuestCreatorBase.h"
#include "player/items/ItemManager_Fake.h"
#include "screens/building/AdsSkipCount.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/RewardedCallBack.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/MessageManager.h"
#include "widgets/popups/RewardPopupLayout.h"
#include "widgets/templates/CellTemplates.h"

namespace {

std::string UI(const char* key, std::vector<std::string> args = {}) {
    return LocalizationManager::GetTranslation(LocalizationTable::UI, key, args);
}

}  // namespace

void PopupUI_BuildingCampfireSkip::Show(CDSystem_Campfire_Fake& cdSystem, int index, SlotAction gem,
                                        SlotAction ticket, SlotAction ads) {
    PopupUIBase::Show();
    Index = index;
    GemSkipCallBack = std::move(gem);
    TicketSkipCallBack = std::move(ticket);
    AdsSkipCallBack = std::move(ads);
    timeChange_ = cdSystem.OnCDTimeChange.Connect(
        [this](CDSystem& cd) {
            auto* slot = dynamic_cast<CDSystem_Campfire_Fake*>(&cd);
            if (slot != nullptr && slot->Index == Index && ElementTime)
                ElementTime->SetData(cd.RemainSecond());
        },
        Lifetime());
    finish_ = cdSystem.OnCDFinish.Connect(
        [this](CDSystem& cd) {
            auto* slot = dynamic_cast<CDSystem_Campfire_Fake*>(&cd);
            if (slot != nullptr && slot->Index == Index)
                Hide();
        },
        Lifetime());
    if (ElementTime)
        ElementTime->SetData(cdSystem.RemainSecond());
    ShowTickets();
    SetupAdsTimes();
}

void PopupUI_BuildingCampfireSkip::SetupAdsTimes() {
    const int left = AdsSkipCount::DailyMax - AdsSkipCount::Campfire();
    if (ButtonAdsSkip)
        ButtonAdsSkip->SetInteractable(left > 0);
    if (TextAdsTimes)
        TextAdsTimes->SetText(UI("DailyAdsTimes", {std::to_string(std::max(0, left))}));
}

void PopupUI_BuildingCampfireSkip::ShowTickets() {
    if (TextTicketCount)
        TextTicketCount->SetText(
            UI("TicketRemain", {std::to_string(ItemManager_Fake::GetFakeItemCount(SkipTicketID))}));
}

void PopupUI_BuildingCampfireSkip::ClickGemSkip() {
    if (!IsShow())
        return;
    if (ItemManager_Fake::TotalGemCount() < GemPrice) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_GemNotEnough().Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    if (SlotAction action = GemSkipCallBack)
        action(Index);
    Hide();
}

void PopupUI_BuildingCampfireSkip::ClickTicketSkip() {
    if (!IsShow())
        return;
    if (ItemManager_Fake::GetFakeItemCount(SkipTicketID) <= 0) {
        SoundManager::Instance().PlaySound(eSound::SE_Error);
        MessageManager::Error_SkipTicketNotEnough().Forget();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    SoundManager::Instance().PlaySound(eSound::SkipTicket);
    if (SlotAction action = TicketSkipCallBack)
        action(Index);
    Hide();
}

void PopupUI_BuildingCampfireSkip::ClickAdsSkip() {
    if (!IsShow())
        return;
    if (AdsSkipCount::Campfire() > AdsSkipCount::DailyMax - 1) {
        engine::Log::Warning("每日營火廣告收看次數已達上限");
        return;
    }
    RewardedCallBack callback;
    engine::ObjRef<PopupUI_BuildingCampfireSkip> self = this;
    callback.OnRewardAd_EarnedReward = [self] {
        if (!self || !self->IsShowOrWait())
            return;
        if (SlotAction action = self->AdsSkipCallBack)
            action(self->Index);
        self->Hide();
    };
    AdsManager::ShowRewarded(std::move(callback));
}

void PopupUI_BuildingCampfireSkip::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_BuildingCampfireSkip::Hide() {
    PopupUIBase::Hide();
    timeChange_.Disconnect();
    finish_.Disconnect();
}

void PopupUI_BuildingCampfireSkip::Awake() {
    if (ElementGem)
        ElementGem->SetData(GemPrice);
    if (TextAds)
        TextAds->SetText(
            UI("Format_M", {"-" + std::to_string(CampfireQuestCreatorBase::QuestRefreshMinutes)}));
    if (ButtonGemSkip)
        clicks_.push_back(ButtonGemSkip->OnClick().Connect([this] { ClickGemSkip(); }, Lifetime()));
    if (ButtonTicketSkip)
        clicks_.push_back(ButtonTicketSkip->OnClick().Connect([this] { ClickTicketSkip(); }, Lifetime()));
    if (ButtonAdsSkip)
        clicks_.push_back(ButtonAdsSkip->OnClick().Connect([this] { ClickAdsSkip(); }, Lifetime()));
    if (ButtonX)
        clicks_.push_back(ButtonX->OnClick().Connect([this] { ClickX(); }, Lifetime()));
    clicks_.push_back(ItemManager_Fake::OnItemCountChange_Fake().Connect(
        [this](int itemID, int) {
            if (itemID == SkipTicketID)
                ShowTickets();
        },
        Lifetime()));
    clicks_.push_back(
        LocalizationManager::LanguageChangeEvent().Connect([this] { ShowTickets(); }, Lifetime()));
}

void PopupUI_BuildingCampfireSkip::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_BuildingCampfireSkip",
        [](engine::GameObject& root) {
            auto& popup = root.AddComponent<PopupUI_BuildingCampfireSkip>();
            const engine::Vector2 size{1240.0f, 600.0f};
            engine::GameObject& group = RewardPopupLayout::Panel(root, size);
            RewardPopupLayout::Ribbon(group, {0.0f, 280.0f}, 560.0f).SetText(UI("SkipChoiceTitle"));
            engine::GameObject& time = engine::GameObject::CreateUI("ElementTime", &group);
            time.GetRectTransform()->SetAnchoredPosition({0.0f, 170.0f});
            time.GetRectTransform()->SetSizeDelta({500.0f, 70.0f});
            auto& timeCell = time.AddComponent<::ElementTime>();
            timeCell.TextTime = PopupLayout::Label(time, "TextTime", {0.0f, 0.0f}, {500.0f, 70.0f}, 52,
                                                   PopupLayout::TitleColor);
            popup.ElementTime = &timeCell;
            auto column = [&](const char* name, float x, engine::Color color,
                              const char* caption) -> engine::ui::Button& {
                PopupLayout::Box(group, std::string(name) + "Back", {x, -40.0f}, {360.0f, 280.0f},
                                 {0.08f, 0.11f, 0.18f, 0.9f});
                auto& button =
                    PopupLayout::TextButton(group, name, {x, -120.0f}, {300.0f, 100.0f}, color, "");
                if (engine::GameObject* text = button.GetGameObject().FindChild("Text")) {
                    auto* label = text->GetComponent<engine::ui::Text>();
                    label->SetText(UI(caption));
                    label->SetFontSize(34);
                    text->GetRectTransform()->SetAnchoredPosition({0.0f, 27.0f});
                    text->GetRectTransform()->SetSizeDelta({300.0f, 46.0f});
                }
                return button;
            };
            popup.ButtonGemSkip = column("ButtonGemSkip", -390.0f, {0.62f, 0.30f, 0.78f, 1.0f}, "SkipGem");
            popup.ElementGem =
                &CellTemplates::Gem(popup.ButtonGemSkip->GetGameObject(), "ElementGem", {0.0f, -26.0f});
            PopupLayout::Label(group, "TextGemInfo", {-390.0f, 40.0f}, {340.0f, 100.0f}, 30)
                .SetText(UI("SkipGemInfo"));
            popup.ButtonTicketSkip =
                column("ButtonTicketSkip", 0.0f, {0.20f, 0.52f, 0.80f, 1.0f}, "SkipTicket");
            PopupLayout::Label(group, "TextTicket", {0.0f, 40.0f}, {340.0f, 100.0f}, 30)
                .SetText(UI("SkipGemInfo"));
            popup.TextTicketCount =
                PopupLayout::Label(popup.ButtonTicketSkip->GetGameObject(), "TextTicketCount", {0.0f, -26.0f},
                                   {300.0f, 40.0f}, 26);
            popup.ButtonAdsSkip = column("ButtonAdsSkip", 390.0f, PopupLayout::ConfirmColor, "SkipAds");
            popup.TextAds = PopupLayout::Label(group, "TextAds", {390.0f, 40.0f}, {340.0f, 100.0f}, 30);
            popup.TextAdsTimes = PopupLayout::Label(popup.ButtonAdsSkip->GetGameObject(), "TextAdsTimes",
                                                    {0.0f, -26.0f}, {300.0f, 40.0f}, 26);
            popup.ButtonX = PopupLayout::CloseButton(group, size);
        });
}
