/*
 * Leads the player through a tutorial of pictures and texts, one page at a time. Show looks up the
 * page count, starts loading the pictures in the background and fills in the first page's texts.
 * Next and previous change nowPage, after which SwitchPage refreshes texts and buttons and Slide
 * moves the picture strip. The frames in ImagesTutorial are kept and reused by later tutorials.
 * Skip, escape and next on the last page all close the popup through ClickSkip.
 */
#include "ui/popups/PopupUI_Tutorial.h"

#include <optional>
#include <utility>

#include "core/assets/ResourceStation.h"
#include "core/assets/eBundle.h"
#include "core/assets/sFileExtension.h"
#include "core/localization/LocalizationManager.h"
#include "core/pool/RoutineManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTweens.h"
#include "ui/layout/LocalizedText.h"
#include "ui/popups/PopupLayout.h"
#include "ui/services/UiServices.h"

namespace {

// Tints the frame of a page whose picture could not be loaded.
constexpr engine::Color MissingPictureColor{0.2f, 0.25f, 0.34f, 1.0f};

// Puts two numbers into a pattern: "T{0}_{1}_cn" with 3 and 2 gives "T3_2_cn". Only the first
// occurrence of each mark is replaced, and a mark that is absent is ignored.
std::string Fill(std::string pattern, int first, int second) {
    auto replace = [&pattern](const std::string& mark, int value) {
        const size_t at = pattern.find(mark);
        if (at != std::string::npos)
            pattern.replace(at, mark.size(), std::to_string(value));
    };
    replace("{0}", first);
    replace("{1}", second);
    return pattern;
}

}  // namespace

void PopupUI_Tutorial::Start() {
    EnsureStarted();
}

void PopupUI_Tutorial::EnsureStarted() {
    if (started_)
        return;
    // Show can come before Start, so both call this method. Without the flag the buttons would be
    // connected twice and one press would turn two pages.
    started_ = true;
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button, void (PopupUI_Tutorial::*click)()) {
        if (button)
            clicks_.emplace_back(button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime()));
    };
    wire(ButtonNext, &PopupUI_Tutorial::ClickNext);
    wire(ButtonPrev, &PopupUI_Tutorial::ClickPrev);
    wire(ButtonSkip, &PopupUI_Tutorial::ClickSkip);
    // The model only supplies its layout and look to ClonePicture and is not shown itself.
    if (RectTransformTempImageTutorial)
        RectTransformTempImageTutorial->GetGameObject().SetActive(false);
    // Recorded before the first slide; read later, it could be a shifted position.
    if (RectTransformImageTutorialGroup)
        TutorialGroupPos = RectTransformImageTutorialGroup->AnchoredPosition();
}

void PopupUI_Tutorial::Show(int tutorialID, std::function<void()> callback) {
    EnsureStarted();
    // Looked up before anything opens, so an unknown id leaves the popup and its fields as they
    // were.
    const std::optional<int> pages = UiServices::Tables()->TutorialPages(tutorialID);
    if (!pages) {
        engine::Log::Error("Tutorial " + std::to_string(tutorialID) + " has no TutorialData row");
        if (callback)
            callback();
        return;
    }
    PopupUIBase::Show();
    CloseEvent = std::move(callback);
    TutorialID = tutorialID;
    MaxPage = *pages;
    // Nobody waits for this task: the texts of page 1 appear while pictures are still arriving. It
    // belongs to Lifetime(), since it works on this popup.
    engine::RunOwned(Lifetime(), [this, tutorialID, pages = *pages]() {
        return SetupImageTutorial(tutorialID, pages);
    }).Forget();
    nowPage = 1;
    SwitchPage();
}

void PopupUI_Tutorial::SetNowPage(int page) {
    nowPage = page;
    SwitchPage();
}

void PopupUI_Tutorial::SwitchPage() {
    // Page 1 has nothing before it. The next button stays visible even on the last page, where it
    // closes the tutorial.
    if (ButtonPrev)
        ButtonPrev->GetGameObject().SetActive(nowPage > 1);
    if (ButtonNext)
        ButtonNext->GetGameObject().SetActive(true);
    // Title and text keys are built from tutorial and page: tutorial 3, page 2 reads "Title_3_P2"
    // and "Context_3_P2".
    if (TextTutorialTitle)
        TextTutorialTitle->SetText(
            LocalizationManager::GetTranslation("Tutorial", Fill("Title_{0}_P{1}", TutorialID, nowPage)));
    if (TextTutorialContent)
        TextTutorialContent->SetText(
            LocalizationManager::GetTranslation("Tutorial", Fill("Context_{0}_P{1}", TutorialID, nowPage)));
    if (TextPage)
        TextPage->SetText(std::to_string(nowPage) + "/" + std::to_string(MaxPage));
}

void PopupUI_Tutorial::ClickNext() {
    // On the last page, next means done. A tutorial of a single page closes at the first press.
    if (nowPage >= MaxPage) {
        ClickSkip();
        return;
    }
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    // The page number changes first, because both calls below read it.
    ++nowPage;
    SwitchPage();
    Slide();
}

void PopupUI_Tutorial::ClickPrev() {
    if (nowPage <= 1)
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    --nowPage;
    SwitchPage();
    Slide();
}

void PopupUI_Tutorial::ClickSkip() {
    // Ignores presses while the popup does not count as shown, so they neither sound nor start
    // another hide.
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    Hide();
}

void PopupUI_Tutorial::EscapeDo() {
    ClickSkip();
}

void PopupUI_Tutorial::Slide() {
    // The old slide is ended first, so that quick presses do not leave two tweens pulling at the
    // strip. The new one starts from wherever the strip has got to.
    TweenerSwitchPage.Kill();
    engine::RectTransform* strip = RectTransformImageTutorialGroup.Get();
    const size_t index = static_cast<size_t>(nowPage - 1);
    // Without a frame for this page the strip stays where it is; the texts have already changed.
    if (strip == nullptr || index >= ImagesTutorial.size() || !ImagesTutorial[index])
        return;
    // The picture's x is measured inside the strip, which is scaled by SlideFactor, so the strip
    // must travel that much further. For page 2 the picture lies at 640 + 250 = 890 and the strip
    // goes to -1424.
    const float pictureX = ImagesTutorial[index]->GetRectTransform().AnchoredPosition().x;
    TweenerSwitchPage = engine::ui::UiTweens::AnchorPositionTo(
        *strip, {-SlideFactor * pictureX, strip->AnchoredPosition().y}, SlideSeconds);
}

// Traditional Chinese uses the name without a suffix, and a language not listed falls back to
// English. Tutorial 3, page 2 is "T3_2_jp" in Japanese.
std::string PopupUI_Tutorial::PictureName(int tutorialID, int page) const {
    const char* pattern = "T{0}_{1}_en";
    switch (LocalizationManager::Language()) {
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::Chinese:
            pattern = "T{0}_{1}_cn";
            break;
        case SystemLanguage::Japanese:
            pattern = "T{0}_{1}_jp";
            break;
        case SystemLanguage::ChineseTraditional:
            pattern = "T{0}_{1}";
            break;
        default:
            break;
    }
    return Fill(pattern, tutorialID, page);
}

bool PopupUI_Tutorial::ClonePicture() {
    engine::RectTransform* strip = RectTransformImageTutorialGroup.Get();
    engine::RectTransform* model = RectTransformTempImageTutorial.Get();
    // The loop in SetupImageTutorial relies on this false to stop; otherwise it would never reach
    // its count.
    if (strip == nullptr || model == nullptr)
        return false;
    engine::GameObject& clone =
        engine::GameObject::CreateUI(model->GetGameObject().Name() + "(Clone)", &strip->GetGameObject());
    engine::RectTransform& rect = *clone.GetRectTransform();
    rect.SetAnchors(model->AnchorMin(), model->AnchorMax());
    rect.SetPivot(model->Pivot());
    rect.SetSizeDelta(model->SizeDelta());
    rect.SetLocalScale(model->LocalScale());
    // The number of frames before this one is added, which places them at 0, 890, 1780 and so on
    // for a model 640 wide.
    const float index = static_cast<float>(ImagesTutorial.size());
    rect.SetAnchoredPosition({(model->Size().x + PictureSpacing) * index, 0.0f});
    auto& image = clone.AddComponent<engine::ui::Image>();
    if (auto* original = model->GetGameObject().GetComponent<engine::ui::Image>()) {
        image.SetColor(original->GetColor());
        image.SetPreserveAspect(original->PreserveAspect());
    }
    image.SetRaycastTarget(false);
    // Stays invisible until SetupImageTutorial has a picture or the muted colour for it.
    image.SetEnabled(false);
    ImagesTutorial.emplace_back(image);
    return true;
}

engine::Task<void> PopupUI_Tutorial::SetupImageTutorial(int tutorialID, int pageCount) {
    // Hides what an earlier tutorial left in the frames, so old pictures do not stand above new
    // texts.
    for (const auto& picture : ImagesTutorial) {
        if (picture)
            picture->SetEnabled(false);
    }
    if (RectTransformImageTutorialGroup)
        RectTransformImageTutorialGroup->SetAnchoredPosition(TutorialGroupPos);
    // A slide still running would pull the strip away from page 1 again.
    TweenerSwitchPage.Kill();
    // Adds only the frames that are lacking: five pages after a tutorial of three add two, three
    // after five add none. Surplus frames stay disabled.
    while (static_cast<int>(ImagesTutorial.size()) < pageCount && ClonePicture()) {
    }
    // Pictures load one after another, so the first pages are ready first.
    for (int page = 1; page <= pageCount; ++page) {
        // Started before it is awaited: no temporaries inside the co_await expression.
        auto load = ResourceStation::LoadAsset<engine::Sprite>(
            eBundle::Tutorial, PictureName(tutorialID, page), sFileExtension::Sprite_PNG);
        auto sprite = co_await load;
        const size_t index = static_cast<size_t>(page - 1);
        // There can be fewer frames than pages when ClonePicture has failed.
        if (index < ImagesTutorial.size() && ImagesTutorial[index]) {
            // A missing picture stays an empty, muted frame.
            ImagesTutorial[index]->SetColor(sprite ? engine::Color::White() : MissingPictureColor);
            // The sprite is moved away only here, after the colour choice has tested it.
            ImagesTutorial[index]->SetSprite(std::move(sprite));
            ImagesTutorial[index]->SetEnabled(true);
        }
    }
}

engine::Task<void> PopupUI_Tutorial::ShowAction() {
    SetStatus(eUIStatus::Wait);
    // Set to transparent first, so the fade has its full way to go.
    CanvasGroupThis()->SetAlpha(0.0f);
    engine::ui::UiTweens::FadeTo(*CanvasGroupThis(), 1.0f, FadeSeconds);
    // The tween is not awaited itself; a delay of the same length stands for its end, and only
    // then does the status become Show.
    co_await engine::DelaySeconds(FadeSeconds);
    SetStatus(eUIStatus::Show);
    RoutineManager::RemoveRoutine(ShowActionRoutine);
}

engine::Task<void> PopupUI_Tutorial::FadeOut() {
    // Leaves the Show status before the fade begins, so the popup is no longer marked as shown
    // while it disappears.
    SetStatus(eUIStatus::Wait);
    engine::ui::UiTweens::FadeTo(*CanvasGroupThis(), 0.0f, FadeSeconds);
    co_await engine::DelaySeconds(FadeSeconds);
    FinishClosing();
}

engine::Task<void> PopupUI_Tutorial::HideAction() {
    co_await FadeOut();
    // Comes after FadeOut, which has already run FinishClosing.
    HideEnd();
}

void PopupUI_Tutorial::BuildPages(engine::GameObject& panel, PopupUI_Tutorial& popup, float stripY) {
    using L = PopupLayout;
    const engine::Vector2 panelSize = panel.GetRectTransform()->SizeDelta();
    // The window the strip slides behind.
    engine::GameObject& view = engine::GameObject::CreateUI("ImageTutorialView", &panel);
    // On a panel 1500 wide the view is 1440 wide, 720 to each side. A neighbouring picture is
    // centred 1424 away and is 1024 wide, so it begins at 912 and is masked out.
    view.GetRectTransform()->SetSizeDelta({panelSize.x - 60.0f, panelSize.y});
    view.AddComponent<engine::ui::RectMask2D>();
    engine::GameObject& strip = engine::GameObject::CreateUI("ImageTutorialGroup", &view);
    strip.GetRectTransform()->SetAnchoredPosition({0.0f, stripY});
    // The strip needs no size of its own; it is the origin from which the pictures are placed.
    strip.GetRectTransform()->SetSizeDelta({0.0f, 0.0f});
    strip.GetRectTransform()->SetLocalScale({SlideFactor, SlideFactor, 1.0f});
    engine::ui::Image& model =
        L::Box(strip, "ImageTutorial", {0.0f, 0.0f}, {640.0f, 360.0f}, engine::Color::White());
    model.SetPreserveAspect(true);
    model.SetRaycastTarget(false);
    // The lower edge of the enlarged picture: half of 360, scaled by 1.6, is 288, so a strip at
    // 200 gives -88. Title and text are hung below this line.
    const float below = stripY - 180.0f * SlideFactor;
    auto& title = L::Label(panel, "TextTutorialTitle", {0.0f, below - 50.0f}, {panelSize.x - 200.0f, 70.0f},
                           46, L::TitleColor);
    auto& content =
        L::Label(panel, "TextTutorialContent", {0.0f, below - 140.0f}, {panelSize.x - 200.0f, 110.0f}, 34,
                 L::BodyColor, engine::TextAnchor::UpperCenter);
    const float bottom = -panelSize.y / 2.0f + 60.0f;
    auto& page = L::Label(panel, "TextPage", {0.0f, bottom}, {200.0f, 60.0f}, 36);
    auto& prev = L::TextButton(panel, "ButtonPrev", {-280.0f, bottom}, {200.0f, 80.0f}, L::CancelColor, "<");
    auto& next = L::TextButton(panel, "ButtonNext", {280.0f, bottom}, {200.0f, 80.0f}, L::ConfirmColor, ">");
    auto& skip =
        L::CaptionButton(panel, "ButtonSkip", {panelSize.x / 2.0f - 130.0f, panelSize.y / 2.0f - 55.0f},
                         {200.0f, 70.0f}, L::CancelColor, "UI", "Skip");
    // Lets the localised texts and the counter carry markup.
    for (engine::ui::Text* text : {&title, &content, &page})
        text->SetRichText(true);
    popup.RectTransformImageTutorialGroup = strip.GetRectTransform();
    popup.RectTransformTempImageTutorial = model.GetRectTransform();
    popup.ButtonNext = next;
    popup.ButtonPrev = prev;
    popup.ButtonSkip = skip;
    popup.TextTutorialTitle = title;
    popup.TextTutorialContent = content;
    popup.TextPage = page;
}

void PopupUI_Tutorial::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_Tutorial", [](engine::GameObject& root) {
            PopupLayout::Stretch(root);
            PopupLayout::Backdrop(root);
            // Added before the pages are built, because BuildPages writes its references into the
            // popup.
            auto& popup = root.AddComponent<PopupUI_Tutorial>();
            engine::GameObject& group = PopupLayout::PopupGroup(root, {1500.0f, 1000.0f});
            // The same height as the default of TutorialGroupPos.
            BuildPages(group, popup, 200.0f);
        });
}
