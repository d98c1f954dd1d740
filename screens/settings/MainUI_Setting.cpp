/*
 * Runs the settings screen: stored values are read into the controls, and clicks, slider moves and
 * dropdown picks are turned back into stored values. InitSet connects the controls to their
 * handlers once, and Show refreshes the pages through OptionInit before the screen appears.
 * Handlers test IsShow first, so input during opening, closing or a visit to another screen has no
 * effect. Refreshes set sliders and dropdowns without notifying, which keeps them from calling
 * back into the handlers. The calibration, buffer and account screens are opened after StepAside
 * has faded this one out, and StepBackIn restores it when they close.
 */
#include "screens/settings/MainUI_Setting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/debug/DebugToolSingleton.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/MGSetting.h"
#include "core/settings/PlayerSetting.h"
#include "core/settings/PreferenceSystem.h"
#include "core/settings/SystemSetting.h"
#include "core/sound/ComBGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "data/remote/RemoteConfigSyetem.h"
#include "engine/base/DevelopmentBuild.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/storage/Resources.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/RunOwned.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "screens/settings/MainUI_CorrectionPage.h"
#include "screens/settings/MainUI_DspBufferPage.h"
#include "screens/settings/services/SettingsScreenServices.h"
#include "ui/station/UIStation.h"
#include "widgets/screen/GroupPageSideArea.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

// Fixed(3.5f, 1) gives "3.5" and Fixed(7.0f, 0) gives "7". snprintf stays within the 32 bytes, so
// an overlong number would be cut to 31 characters.
std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// Handlers call this after their IsShow test, so an ignored press stays silent.
void Click() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
}

// The grandparent of a control: the row it stands in.
engine::GameObject* RowOf(engine::GameObject& control) {
    // Without a grandparent the parent is returned, and a control with no parent gives null, so
    // callers must test the result before using it.
    engine::GameObject* parent = control.Parent();
    return parent != nullptr && parent->Parent() != nullptr ? parent->Parent() : parent;
}

}  // namespace

// Both callbacks ask IsSupportTemplate before they touch the singleton, so the gesture does
// nothing where the tool is unsupported. They capture nothing and so do not depend on this screen
// being alive.
MainUI_Setting::MainUI_Setting() : gesture_(engine::DevelopmentBuild) {
    gesture_.OnEnable = [] {
        if (DebugToolSingleton::IsSupportTemplate())
            DebugToolSingleton::Instance();
    };
    gesture_.OnToggle = [] {
        if (DebugToolSingleton::IsSupportTemplate())
            DebugToolSingleton::Instance().ToggleTool();
    };
}

// The entry numbers follow the order of the strings added to DropdownFPS in BuildSystemPage. A new
// rate has to be added there, in this switch and in FrameRateOfEntry together. A stored rate
// outside the list, such as 30, is shown as entry 4 (120) but stays stored until the player picks
// an entry.
int MainUI_Setting::FrameRateEntry(int frameRate) {
    switch (frameRate) {
        case 60:
            return 0;
        case 75:
            return 1;
        case 90:
            return 2;
        case 105:
            return 3;
        case 144:
            return 5;
        default:
            return 4;
    }
}

// Inverse of FrameRateEntry for the listed rates. The default serves entry 4 as well as an entry
// out of range, so the result is a listed rate whatever comes in.
int MainUI_Setting::FrameRateOfEntry(int entry) {
    switch (entry) {
        case 0:
            return 60;
        case 1:
            return 75;
        case 2:
            return 90;
        case 3:
            return 105;
        case 5:
            return 144;
        default:
            return 120;
    }
}

// These numbers must match the order of AvailableLocales: InitSet fills the dropdown in that
// order, and LanguageSet hands the chosen entry unchanged to ChangeLanguage.
int MainUI_Setting::LanguageEntry() {
    switch (LocalizationManager::Language()) {
        case SystemLanguage::Japanese:
            return 3;
        case SystemLanguage::ChineseSimplified:
            return 1;
        case SystemLanguage::ChineseTraditional:
            return 0;
        default:
            return 2;
    }
}

void MainUI_Setting::Awake() {}

// ---- opening

void MainUI_Setting::Show(std::function<void()> closeAfter, int pageId) {
    Show(std::move(closeAfter), nullptr, pageId);
}

void MainUI_Setting::Show(std::function<void()> closeAfter, std::function<void()> closeBefore, int pageId) {
    // A call while the screen is open or moving is dropped whole: its callbacks and page do not
    // replace the ones in use.
    if (!IsHide())
        return;
    PageId = pageId;
    CloseAfterEvent = std::move(closeAfter);
    CloseBeforeEvent = std::move(closeBefore);
    // The controls are refreshed before ShowAction, so the screen does not appear with values from
    // its last visit. PageId must already be set, because OptionInit selects the page from it.
    OptionInit();
    ShowAction();
}

void MainUI_Setting::InitSet() {
    if (Content)
        SetContentRoot(Content.Get());
    // The content root is set on each call, but the wiring below must happen once. A second pass
    // would connect each handler twice, and one click on a plus button would then move two steps.
    if (wired_)
        return;
    wired_ = true;
    if (DropdownLanguage) {
        DropdownLanguage->ClearOptions();
        std::vector<std::string> names;
        for (const Locale& locale : LocalizationManager::AvailableLocales())
            names.push_back(locale.displayName);
        DropdownLanguage->AddOptions(names);
        // Set without notifying; the language is already in force and must not be chosen again.
        DropdownLanguage->SetValueWithoutNotify(LanguageEntry());
    }
    // Connects a button if the template supplied it. The connection is stored in connections_ and
    // also bound to Lifetime, since the handlers capture this.
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button, std::function<void()> click) {
        if (button)
            connections_.emplace_back(button->OnClick().Connect(std::move(click), Lifetime()));
    };
    if (groupPageSideArea) {
        groupPageSideArea->TabClicked = [this](int page) {
            if (!IsShow())
                return;
            Click();
            groupPageSideArea->OnPageOption(page);
        };
        groupPageSideArea->PageSideInit();
        wire(groupPageSideArea->ButtonBack, [this] { ClickBack(); });
    }
    // The enum value doubles as the index into the volumeUp and volumeDown arrays, so Volume must
    // keep running from 0 to 3.
    const Volume volumes[] = {Volume::Music, Volume::HitSound, Volume::MenuMusic, Volume::Interface};
    for (Volume volume : volumes) {
        if (engine::ui::Slider* slider = SliderOf(volume).Get())
            connections_.emplace_back(slider->OnValueChanged().Connect(
                [this, volume](float v) { SliderVolumeSet(volume, v); }, Lifetime()));
        const auto index = static_cast<size_t>(volume);
        wire(Steps.volumeUp[index], [this, volume] { ButtonVolumeSet(volume, true); });
        wire(Steps.volumeDown[index], [this, volume] { ButtonVolumeSet(volume, false); });
    }
    wire(ButtonCorrection, [this] { CorrectionSet(); });
    wire(ButtonCursorDisplay, [this] { OnCursorDisplaySet(); });
    wire(ButtonTouchEffects, [this] { OnTouchEffectsSet(); });
    wire(ButtonDspBuffer, [this] { DspBufferSet(); });
    wire(ButtonAccount, [this] { AccountSet(); });
    wire(ButtonStaff, [this] { OnStaffSet(); });
    wire(ButtonStaffBack, [this] { OnStaffBack(); });
    wire(ButtonRedemptionCode, [this] { ClickRedemptionCode(); });
    wire(Steps.seTypeUp, [this] { SETypeSet(true); });
    wire(Steps.seTypeDown, [this] { SETypeSet(false); });
    wire(Steps.sePreview, [this] { SEPreview(); });
    wire(Steps.speedUp, [this] { SpeedSet(true); });
    wire(Steps.speedDown, [this] { SpeedSet(false); });
    wire(Steps.fallSpeedUp, [this] { FallSpeedSet(true); });
    wire(Steps.fallSpeedDown, [this] { FallSpeedSet(false); });
    if (LanguageSetEnable) {
        if (DropdownLanguage)
            connections_.emplace_back(DropdownLanguage->OnValueChanged().Connect(
                [this](int entry) { LanguageSet(entry); }, Lifetime()));
    } else {
        if (DropdownLanguage) {
            if (engine::GameObject* row = RowOf(DropdownLanguage->GetGameObject()))
                row->SetActive(false);
        }
        // With language choice switched off, the row is hidden and the first entry is forced,
        // whatever language was active before.
        LocalizationManager::ChangeLanguage(0);
    }
    if (ButtonDebugTool) {
        // Decided once, during wiring. ShowDebugTool tests EnableDebugTool again at the time of
        // the click.
        if (engine::GameObject* row = RowOf(ButtonDebugTool->GetGameObject()))
            row->SetActive(EnableDebugTool());
        connections_.emplace_back(
            ButtonDebugTool->OnClick().Connect([this] { ShowDebugTool(); }, Lifetime()));
    }
    LoadStaff();
    if (DropdownFPS)
        connections_.emplace_back(
            DropdownFPS->OnValueChanged().Connect([this](int entry) { OnFPSSet(entry); }, Lifetime()));
    // The hit-sound name and the offset text are put together in code, so they have to be written
    // again when the language changes.
    connections_.emplace_back(LocalizationManager::LanguageChangeEvent().Connect(
        [this] {
            SETypeTextSet();
            CorrectionTextSet();
        },
        Lifetime()));
}

// A missing resource is logged and leaves TextStaff as the template made it. The limit counts
// bytes, not characters: a list of 70000 bytes is cut to 65536.
void MainUI_Setting::LoadStaff() {
    std::optional<std::string> staff = engine::Resources::LoadText(StaffResource);
    if (!staff) {
        engine::Log::Message("No Update Staff");
        return;
    }
    if (staff->size() > MaxStaffBytes) {
        engine::Log::Warning("MainUI_Setting: the staff list is cut at " + std::to_string(MaxStaffBytes) +
                             " bytes");
        staff->resize(MaxStaffBytes);
    }
    if (TextStaff)
        TextStaff->SetText(*staff);
}

// ---- refresh

void MainUI_Setting::OptionInit() {
    // The three refreshes write to the controls of all pages, including those not on view, so a
    // later tab change needs no refresh of its own.
    GameOptionInit();
    SystemOptionInit();
    ETCOptionInit();
    if (groupPageSideArea)
        groupPageSideArea->PageSideReset(PageId);
}

void MainUI_Setting::GameOptionInit() {
    auto rhythm = SettingsScreenServices::RhythmSettings();
    SETypeTextSet();
    if (TextNoteSpeedValue)
        TextNoteSpeedValue->SetText(Fixed(rhythm->WordSpeedLv(), 1));
    if (TextFallNoteSpeedValue)
        TextFallNoteSpeedValue->SetText(Fixed(rhythm->FallSpeedLv(), 1));
    CorrectionTextSet();
    // The knobs jump instead of sliding, because this sets a starting state and is not an answer
    // to a press.
    MoveKnob(SwitchPoint, MGSetting::UseTipBall(), false);
    MoveKnob(SwitchTouchEffects, PlayerSetting::TouchEffects(), false);
}

// Volumes are stored from 0 to 1 and shown from 0 to 10, so 0.7 puts the slider at 7 and the text
// at "7". Setting the slider with notification would send the value back through SliderVolumeSet.
void MainUI_Setting::SystemOptionInit() {
    const Volume volumes[] = {Volume::Music, Volume::HitSound, Volume::MenuMusic, Volume::Interface};
    for (Volume volume : volumes) {
        const float shown = VolumeOf(volume) * 10.0f;
        if (engine::ui::Slider* slider = SliderOf(volume).Get())
            slider->SetValueWithoutNotify(shown);
        if (engine::ui::Text* text = TextOf(volume).Get())
            text->SetText(Fixed(shown, 0));
    }
    if (DropdownLanguage)
        DropdownLanguage->SetValueWithoutNotify(LanguageEntry());
    if (DropdownFPS)
        DropdownFPS->SetValueWithoutNotify(FrameRateEntry(SystemSetting::GameFrameRate));
}

// Puts the list back in front, in case the screen was last closed with the credits open.
void MainUI_Setting::ETCOptionInit() {
    if (StaffObj)
        StaffObj->SetActive(false);
    if (ETCListObj)
        ETCListObj->SetActive(true);
    const bool iOS = engine::Platform::Kind() == engine::PlatformKind::IPhone;
    // The row is hidden in one case: on an iPhone while the remote flag is off. On other platforms
    // the flag makes no difference.
    if (RewardCodeObj)
        RewardCodeObj->SetActive(RemoteConfigSyetem::data().UseCuponCode_iOS || !iOS);
    if (AccountObj)
        AccountObj->SetActive(UIStation::HasMainUITemplate(AccountScreen));
}

// ---- game page

void MainUI_Setting::SETypeSet(bool add) {
    if (!IsShow())
        return;
    auto rhythm = SettingsScreenServices::RhythmSettings();
    // The choice wraps at both ends over the ids 0 to 4: up from 4 gives 5 and becomes 0, down
    // from 0 gives -1 and becomes 4.
    int id = rhythm->SEClip1_ID() + (add ? 1 : -1);
    if (id > HitSoundTypes - 1)
        id = 0;
    if (id < 0)
        id = HitSoundTypes - 1;
    // The id is set first because SETypeTextSet reads it back from the settings. The clip is then
    // reloaded before HitNoteSE, so that the sound heard belongs to the new id. That sound stands
    // in for the usual click.
    rhythm->SetSEClip1_ID(id);
    SETypeTextSet();
    rhythm->AudioClipSet(true);
    rhythm->HitNoteSE();
    PreferenceSystem::SetSEClip1(id);
}

void MainUI_Setting::SETypeTextSet() {
    // The translation key is built from the id, so id 2 looks up "SE2". Each id from 0 to
    // HitSoundTypes - 1 needs such a key in the table.
    if (TextSETypeValue)
        TextSETypeValue->SetText(LocalizationManager::GetTranslation(
            LocalizationTable::GameSettings,
            "SE" + std::to_string(SettingsScreenServices::RhythmSettings()->SEClip1_ID())));
}

void MainUI_Setting::CorrectionTextSet() {
    if (TextCorrectionValue)
        TextCorrectionValue->SetText(MainUI_CorrectionPage::OffsetText(MGSetting::BgDelay()));
}

// Plays the current hit sound without changing or storing anything.
void MainUI_Setting::SEPreview() {
    if (!IsShow())
        return;
    SettingsScreenServices::RhythmSettings()->HitNoteSE();
}

void MainUI_Setting::SpeedSet(bool add) {
    if (!IsShow())
        return;
    Click();
    auto rhythm = SettingsScreenServices::RhythmSettings();
    // Moves the level by half a step at a time, such as 3.0 to 3.5. This screen sets no limits of
    // its own; the text below is read back from the settings, so it shows the level they hold
    // after the call and not the one asked for.
    rhythm->SetWordSpeedLv(rhythm->WordSpeedLv() + (add ? SpeedStep : -SpeedStep));
    if (TextNoteSpeedValue)
        TextNoteSpeedValue->SetText(Fixed(rhythm->WordSpeedLv(), 1));
}

// Works as SpeedSet does, on the separate fall-speed level.
void MainUI_Setting::FallSpeedSet(bool add) {
    if (!IsShow())
        return;
    Click();
    auto rhythm = SettingsScreenServices::RhythmSettings();
    rhythm->SetFallSpeedLv(rhythm->FallSpeedLv() + (add ? SpeedStep : -SpeedStep));
    if (TextFallNoteSpeedValue)
        TextFallNoteSpeedValue->SetText(Fixed(rhythm->FallSpeedLv(), 1));
}

void MainUI_Setting::MoveKnob(const engine::ObjRef<engine::Transform>& knob, bool on, bool animated) {
    if (!knob)
        return;
    engine::GameObject& object = knob->GetGameObject();
    // On is x = 50 and off is x = -50, measured from the middle of the switch track.
    const float x = on ? KnobX : -KnobX;
    if (animated) {
        engine::TransformTween::LocalMoveX(object, x, KnobSeconds);
        return;
    }
    // A slide still running from an earlier press would go on moving the knob after it was placed,
    // so it is stopped first.
    engine::Tweens::Kill(&object);
    engine::Vector3 position = knob->LocalPosition();
    // Just x is replaced; y and z keep the values from the template.
    position.x = x;
    knob->SetLocalPosition(position);
}

void MainUI_Setting::OnCursorDisplaySet() {
    if (!IsShow())
        return;
    Click();
    // The setting is flipped first and then read again, so the knob follows what is stored.
    MGSetting::SetUseTipBall(!MGSetting::UseTipBall());
    MoveKnob(SwitchPoint, MGSetting::UseTipBall(), true);
}

void MainUI_Setting::OnTouchEffectsSet() {
    if (!IsShow())
        return;
    Click();
    PlayerSetting::SetTouchEffects(!PlayerSetting::TouchEffects());
    MoveKnob(SwitchTouchEffects, PlayerSetting::TouchEffects(), true);
}

// ---- system page

float MainUI_Setting::VolumeOf(Volume volume) {
    // The hit-sound volume belongs to MGSetting and the other three to SystemSetting. StoreVolume
    // has to use the same pairs, or a control would show one volume and change another.
    switch (volume) {
        case Volume::Music:
            return SystemSetting::MusicVolume();
        case Volume::HitSound:
            return MGSetting::HitSEVolume();
        case Volume::MenuMusic:
            return SystemSetting::BGMVolumeB();
        case Volume::Interface:
            return SystemSetting::SEVolume();
    }
    // Reached only by a value outside the enum, since each named case returns.
    return 0.0f;
}

// Takes the stored scale from 0 to 1, not the slider's 0 to 10; callers convert first.
void MainUI_Setting::StoreVolume(Volume volume, float value) {
    switch (volume) {
        case Volume::Music:
            SystemSetting::SetMusicVolume(value);
            break;
        case Volume::HitSound:
            MGSetting::SetHitSEVolume(value);
            break;
        case Volume::MenuMusic:
            SystemSetting::SetBGMVolumeB(value);
            break;
        case Volume::Interface:
            SystemSetting::SetSEVolume(value);
            break;
    }
}

// Songs and previews follow the music volume at once, the menu music the background-music volume.
void MainUI_Setting::ApplyMusicRule(Volume volume) {
    using Type = ComBGMPlayer::BGMType;
    // Reads the volume back from SystemSetting, so StoreVolume must run first or the player would
    // get the old level. HitSound and Interface match neither branch, and with type Null the
    // menu-music branch is skipped too.
    ComBGMPlayer& player = ComBGMPlayer::Instance();
    const Type type = player.NowBGMType();
    const bool song = type == Type::BGM || type == Type::PreviewBGM || type == Type::PreviewBGMExtra;
    if (volume == Volume::Music && song)
        player.FadeTo(0.0f, SystemSetting::MusicVolume());
    else if (volume == Volume::MenuMusic && !song && type != Type::Null)
        player.FadeTo(0.0f, SystemSetting::BGMVolumeB());
}

// Returns the member itself, which may be an empty reference, so callers go through Get and test
// the pointer. Interface leaves the switch and takes the final return, which also gives the
// function a result for a value outside the enum.
engine::ObjRef<engine::ui::Slider>& MainUI_Setting::SliderOf(Volume volume) {
    switch (volume) {
        case Volume::Music:
            return SliderMusicVolume;
        case Volume::HitSound:
            return SliderSEVolume;
        case Volume::MenuMusic:
            return SliderBGMVolume;
        case Volume::Interface:
            break;
    }
    return SliderUIVolume;
}

engine::ObjRef<engine::ui::Text>& MainUI_Setting::TextOf(Volume volume) {
    switch (volume) {
        case Volume::Music:
            return TextMusicVolume;
        case Volume::HitSound:
            return TextSEVolume;
        case Volume::MenuMusic:
            return TextBGMVolume;
        case Volume::Interface:
            break;
    }
    return TextUIVolume;
}

// Takes the slider's scale: v = 7 writes "7" and stores 0.7.
void MainUI_Setting::SliderVolumeSet(Volume volume, float v) {
    if (!IsShow())
        return;
    if (engine::ui::Text* text = TextOf(volume).Get())
        text->SetText(Fixed(v, 0));
    StoreVolume(volume, v / 10.0f);
    ApplyMusicRule(volume);
}

// Starts from the stored volume, not from the slider, so it also works without one. From 0.7, a
// plus gives 0.8, shown as 8; from 1.0 it gives 1.1, which is clamped back to 1.0. Rounding
// removes the small float errors that repeated steps of 0.1 would pile up.
void MainUI_Setting::ButtonVolumeSet(Volume volume, bool add) {
    if (!IsShow())
        return;
    // Kept on whole tenths.
    const float value = std::clamp(
        std::round((VolumeOf(volume) + (add ? VolumeStep : -VolumeStep)) * 10.0f) / 10.0f, 0.0f, 1.0f);
    StoreVolume(volume, value);
    float shown = value * 10.0f;
    if (engine::ui::Slider* slider = SliderOf(volume).Get()) {
        // Set without notifying, since the value is already stored. The number is read back so
        // that the text agrees with the slider after it has applied its own limits.
        slider->SetValueWithoutNotify(shown);
        shown = slider->Value();
    }
    if (engine::ui::Text* text = TextOf(volume).Get())
        text->SetText(Fixed(shown, 0));
    ApplyMusicRule(volume);
}

// The float overloads take a slider position and the bool overloads a direction. An argument must
// be exactly one of these types: a plain int such as 7 converts equally well to both and does not
// compile.
void MainUI_Setting::MusicVolumeSet(float v) {
    SliderVolumeSet(Volume::Music, v);
}
void MainUI_Setting::HitvolumeSet(float v) {
    SliderVolumeSet(Volume::HitSound, v);
}
void MainUI_Setting::BGMVolumeBSet(float v) {
    SliderVolumeSet(Volume::MenuMusic, v);
}
void MainUI_Setting::UIvolumeSet(float v) {
    SliderVolumeSet(Volume::Interface, v);
}
// True steps up by VolumeStep and false steps down.
void MainUI_Setting::MusicVolumeSet(bool add) {
    ButtonVolumeSet(Volume::Music, add);
}
void MainUI_Setting::HitvolumeSet(bool add) {
    ButtonVolumeSet(Volume::HitSound, add);
}
void MainUI_Setting::BGMVolumeBSet(bool add) {
    ButtonVolumeSet(Volume::MenuMusic, add);
}
void MainUI_Setting::UIvolumeSet(bool add) {
    ButtonVolumeSet(Volume::Interface, add);
}

void MainUI_Setting::LanguageSet(int entry) {
    if (!IsShow())
        return;
    Click();
    // Needs no refresh of its own texts here, as InitSet subscribed to the language change for
    // that.
    LocalizationManager::ChangeLanguage(entry);
}

void MainUI_Setting::OnFPSSet(int entry) {
    if (!IsShow())
        return;
    // The rate is kept, not the entry: entry 3 is stored as 105.
    SystemSetting::GameFrameRate = FrameRateOfEntry(entry);
}

// ---- other page

void MainUI_Setting::OnStaffSet() {
    if (!IsShow())
        return;
    // The credits and the list share the same place on the page, so one is switched off whenever
    // the other is switched on.
    if (StaffObj)
        StaffObj->SetActive(true);
    if (ETCListObj)
        ETCListObj->SetActive(false);
}

void MainUI_Setting::OnStaffBack() {
    if (!IsShow())
        return;
    if (StaffObj)
        StaffObj->SetActive(false);
    if (ETCListObj)
        ETCListObj->SetActive(true);
}

void MainUI_Setting::ClickRedemptionCode() {
    if (!IsShow() || !InputFieldRewardCode)
        return;
    std::string code = InputFieldRewardCode->GetText();
    if (code.empty())
        return;
    // The task is tied to Lifetime because it uses this screen. SendRewardCode takes the text by
    // value, so its coroutine holds its own copy while it waits for the server, even if the field
    // is edited meanwhile.
    engine::RunOwned(Lifetime(), [this, code = std::move(code)] {
        return SendRewardCode(code, false);
    }).Forget();
}

// Success ends without a message from here. A failure goes to the shared error handling together
// with a callback that sends the same code again, this time with isRepeatApi true to mark it as a
// repeat.
engine::Task<void> MainUI_Setting::SendRewardCode(std::string code, bool isRepeatApi) {
    auto codes = SettingsScreenServices::RewardCodes();
    engine::Task<ServerAPIResult> sent = codes->UseRewardCode(code, isRepeatApi);
    const ServerAPIResult result = co_await std::move(sent);
    if (result.IsSuccess)
        co_return;
    // The callback may run after this screen is gone, so it holds an ObjRef and tests it before
    // starting the new request.
    engine::ObjRef<MainUI_Setting> self = this;
    ScreenWidgetServices::Failures()->DoError(
        result.FailCode, result.FailMessage,
        [self, code] {
            if (self)
                engine::RunOwned(self->Lifetime(), [screen = self.Get(), code] {
                    return screen->SendRewardCode(code, true);
                }).Forget();
        },
        {});
}

bool MainUI_Setting::EnableDebugTool() const {
    return engine::DevelopmentBuild && SettingsScreenServices::DeveloperTool() != nullptr;
}

void MainUI_Setting::ShowDebugTool() {
    // Testing again also guarantees that DeveloperTool is not null when it is used below.
    if (!IsShow() || !EnableDebugTool())
        return;
    Click();
    // Leaving the Show status makes the handlers ignore input while the tool is open. The content
    // is just made transparent, so the object stays active; the callback restores both.
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* content = ContentRoot())
        content->SetAlpha(0.0f);
    engine::ObjRef<MainUI_Setting> self = this;
    SettingsScreenServices::DeveloperTool()->Open([self] {
        if (MainUI_Setting* screen = self.Get()) {
            screen->SetStatus(status::Show);
            if (engine::ui::CanvasGroup* content = screen->ContentRoot())
                content->SetAlpha(1.0f);
        }
    });
}

// ---- pages and leaving

engine::Task<void> MainUI_Setting::StepAside() {
    // The status changes before the fade starts, so a second press cannot open another page. The
    // wait of 500 ms matches the fade of 0.5 s; switching the object off sooner would cut the fade
    // short.
    SetStatus(status::wait);
    if (engine::ui::CanvasGroup* content = ContentRoot())
        engine::ui::UiTweens::FadeTo(*content, 0.0f, 0.5f);
    co_await engine::Delay(500);
    GetGameObject().SetActive(false);
}

engine::Task<void> MainUI_Setting::StepBackIn() {
    SetStatus(status::wait);
    // The object is made active before its content fades in. A tween left on the content is
    // stopped so that two fades do not pull the alpha in different directions.
    GetGameObject().SetActive(true);
    if (engine::ui::CanvasGroup* content = ContentRoot()) {
        engine::Tweens::Kill(content);
        engine::ui::UiTweens::FadeTo(*content, 1.0f, 0.5f);
    }
    co_await engine::Delay(500);
    // Input is accepted again only after the half-second fade has ended.
    SetStatus(status::Show);
}

void MainUI_Setting::CorrectionSet() {
    if (!IsShow())
        return;
    Click();
    engine::RunOwned(Lifetime(), [this] { return OpenCorrection(); }).Forget();
}

engine::Task<void> MainUI_Setting::OpenCorrection() {
    engine::Task<void> aside = StepAside();
    // The calibration page is asked for after this screen has faded out, so the two do not
    // overlap.
    co_await std::move(aside);
    MainUI_CorrectionPage* page = co_await UIStation::Instance().CallMainUI<MainUI_CorrectionPage>();
    // Calibration may have changed the offset, so its text is renewed before this screen fades
    // back in.
    page->Show([this] {
        CorrectionTextSet();
        engine::RunOwned(Lifetime(), [this] { return StepBackIn(); }).Forget();
    });
}

void MainUI_Setting::DspBufferSet() {
    if (!IsShow())
        return;
    Click();
    engine::RunOwned(Lifetime(), [this] { return OpenDspBuffer(); }).Forget();
}

engine::Task<void> MainUI_Setting::OpenDspBuffer() {
    engine::Task<void> aside = StepAside();
    co_await std::move(aside);
    MainUI_DspBufferPage* page = co_await UIStation::Instance().CallMainUI<MainUI_DspBufferPage>();
    // Nothing on this screen shows the buffer size, so returning needs no text refresh.
    page->Show([this] { engine::RunOwned(Lifetime(), [this] { return StepBackIn(); }).Forget(); });
}

void MainUI_Setting::AccountSet() {
    // The template is tested again at the click, although ETCOptionInit already hides the row
    // without it.
    if (!IsShow() || !UIStation::HasMainUITemplate(AccountScreen))
        return;
    Click();
    engine::RunOwned(Lifetime(), [this] { return OpenAccount(); }).Forget();
}

engine::Task<void> MainUI_Setting::OpenAccount() {
    engine::Task<void> aside = StepAside();
    co_await std::move(aside);
    MainUIBase* screen = co_await UIStation::Instance().CallMainUI(AccountScreen);
    // The screen is requested by name, so its type has to be checked. The cast gives null both for
    // no screen and for one that is not a MainView. In those cases, or if the view is not hidden,
    // this screen comes back at once; otherwise the player would be left with nothing on view.
    auto* view = dynamic_cast<MainView*>(screen);
    if (view == nullptr || !view->IsHide()) {
        engine::RunOwned(Lifetime(), [this] { return StepBackIn(); }).Forget();
        co_return;
    }
    // Set before ShowAction, so the way back is in place however soon the view closes.
    view->CloseAfterEvent = [this] {
        engine::RunOwned(Lifetime(), [this] { return StepBackIn(); }).Forget();
    };
    view->ShowAction();
}

// Also reached through EscapeDo when no popup lies above the screen. During a fade or a visit to
// another page the IsShow test makes it do nothing.
void MainUI_Setting::ClickBack() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    HideAction();
}

// ---- the console gesture (development builds only)

void MainUI_Setting::Update() {
    // The condition is a compile-time constant, so other builds do no polling at all.
    if constexpr (engine::DevelopmentBuild)
        PollConsoleGesture();
}

void MainUI_Setting::PollConsoleGesture() {
    // Reports at most one press a frame: the mouse is asked first and the first touch only if no
    // button went down. Holding or dragging is not reported, because just the frame in which the
    // press begins counts.
    engine::Vector2 position;
    if (engine::Input::GetMouseButtonDown(0)) {
        position = engine::Input::MousePosition();
    } else if (engine::Input::TouchCount() > 0 &&
               engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        position = engine::Input::GetTouch(0).position;
    } else {
        return;
    }
    // The screen size goes along with each press, so the gesture can judge the position at the
    // current resolution.
    gesture_.Press(position.x, position.y, static_cast<float>(engine::Platform::ScreenWidth()),
                   static_cast<float>(engine::Platform::ScreenHeight()),
                   engine::Time::RealtimeSinceStartup());
}
