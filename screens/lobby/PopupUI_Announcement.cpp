/*
 * Shows the entries of AnnouncementManager's list one page at a time. Both Show overloads and the
 * two arrow clicks end in OnPageChange, which does the drawing: it bounds NowPage, chooses picture
 * or text, sets the link button, dots and badge, and records the entry as seen. IsOpenableLink
 * decides both whether the link button is visible and whether a click on it opens the address.
 * RegisterTemplate builds the object tree and fills the references that Awake connects to the
 * click handlers.
 */
#include "screens/lobby/PopupUI_Announcement.h"

#include <algorithm>
#include <cctype>

#include "core/assets/eBundle.h"
#include "core/sound/SoundManager.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/remote/AnnouncementManager.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/core/Templates.h"
#include "ui/buttons/ButtonYux.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

// Judges the text of the address alone: the scheme in upper or lower case, then something that can
// begin a host, with no blanks in the whole string.
bool PopupUI_Announcement::IsOpenableLink(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // An address of exactly the scheme's eight characters fails here too, so the loop stays in
    // bounds and rest is not empty when front reads it.
    if (url.size() <= scheme.size())
        return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        // tolower is defined only for unsigned char values and EOF, hence the cast. The scheme
        // constant is lower case, so capitals in the address still match.
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
            return false;
    }
    const std::string_view rest = url.substr(scheme.size());
    // A slash or dot straight after the scheme means that no host name stands there, as with three
    // slashes in a row.
    if (rest.front() == '/' || rest.front() == '.')
        return false;
    // No spaces or control characters anywhere.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative without this cast and count
        // as control characters, so a non-ASCII address would be refused.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

void PopupUI_Announcement::Awake() {
    // A reference that is not set is skipped, so a layout may leave a button out, but the
    // references must be filled before Awake runs.
    auto wire = [this](const engine::ObjRef<engine::ui::Button>& button,
                       void (PopupUI_Announcement::*click)()) {
        if (button)
            clicks_.emplace_back(button->OnClick().Connect([this, click] { (this->*click)(); }, Lifetime()));
    };
    wire(ButtonR, &PopupUI_Announcement::ClickR);
    wire(ButtonL, &PopupUI_Announcement::ClickL);
    wire(ButtonUrl, &PopupUI_Announcement::ClickUrl);
    wire(ButtonX, &PopupUI_Announcement::ClickX);
}

void PopupUI_Announcement::Show(int page) {
    PopupUIBase::Show();
    // Needs no range check here, because OnPageChange clamps it: page 7 in a list of three opens
    // the last one, 2.
    NowPage = page;
    OnPageChange();
}

void PopupUI_Announcement::Show() {
    PopupUIBase::Show();
    OnPageChange();
}

void PopupUI_Announcement::OnPageChange() {
    const std::vector<AnnouncementUIData>& list = AnnouncementManager::AnnouncementUIDatas;
    if (list.empty())
        return;
    // NowPage outlives a close while the list is shared and may have become shorter. The empty
    // test must come first, since without entries the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    NowPage = std::clamp(NowPage, 0, static_cast<int>(list.size()) - 1);
    const AnnouncementUIData& entry = list[static_cast<size_t>(NowPage)];
    const size_t language = static_cast<size_t>(AnnouncementUIData::NowLanguageIndex());
    // The picture is chosen per language, so one entry can be a picture in one language and text
    // in another. The index has to be valid in SpritesImg, Titles and Contents alike.
    const auto& picture = entry.SpritesImg[language];
    if (ObjectText)
        ObjectText->SetActive(!picture);
    if (ObjectImage)
        ObjectImage->SetActive(static_cast<bool>(picture));
    if (picture) {
        if (ImageBg) {
            ImageBg->SetSprite(picture);
            // The template creates this box in the PanelLight colour; white lets the picture show
            // untinted.
            ImageBg->SetColor(engine::Color::White());
        }
    } else {
        if (TextTitle)
            TextTitle->SetText(entry.Titles[language]);
        if (TextContent)
            TextContent->SetText(entry.Contents[language]);
    }
    if (ButtonUrl)
        ButtonUrl->GetGameObject().SetActive(IsOpenableLink(entry.Url));
    std::string dots;
    // Three entries with NowPage at 1 give ◇◆◇.
    for (size_t i = 0; i < list.size(); ++i)
        dots += static_cast<int>(i) == NowPage ? PageDot_Now : PageDot;
    if (TextPage)
        TextPage->SetText(dots);
    std::vector<int>& seen = LocalSaveDataSystem::AnnouncementIDSeen();
    // Decided before the ID is stored below, so the badge is visible for this drawing and gone
    // when the page is drawn again. Storing only missing IDs keeps the list free of duplicates and
    // avoids a save on every page turn.
    const bool isNew = std::find(seen.begin(), seen.end(), entry.ID) == seen.end();
    if (ObjectNew)
        ObjectNew->SetActive(isNew);
    if (isNew) {
        seen.push_back(entry.ID);
        LocalSaveDataSystem::Save();
    }
}

void PopupUI_Announcement::ClickR() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    const int count = static_cast<int>(AnnouncementManager::AnnouncementUIDatas.size());
    // Wraps from the last page to the first: with three entries, 2 becomes 0.
    NowPage = NowPage + 1 >= count ? 0 : NowPage + 1;
    OnPageChange();
}

void PopupUI_Announcement::ClickL() {
    SoundManager::Instance().PlaySound(eSound::SE_Click1);
    const int count = static_cast<int>(AnnouncementManager::AnnouncementUIDatas.size());
    // Wraps from 0 to the last page; max keeps the result at 0 rather than -1 when the list is
    // empty.
    NowPage = NowPage - 1 < 0 ? std::max(count - 1, 0) : NowPage - 1;
    OnPageChange();
}

void PopupUI_Announcement::ClickUrl() {
    const std::vector<AnnouncementUIData>& list = AnnouncementManager::AnnouncementUIDatas;
    if (NowPage < 0 || static_cast<size_t>(NowPage) >= list.size())
        return;
    const std::string& url = list[static_cast<size_t>(NowPage)].Url;
    if (url.empty())
        return;
    // OnPageChange hides the button for such an address, and the same test here keeps OpenURL out
    // of reach even if the list changed after the page was drawn.
    if (!IsOpenableLink(url)) {
        engine::Log::Warning("PopupUI_Announcement: the link of announcement " +
                             std::to_string(list[static_cast<size_t>(NowPage)].ID) +
                             " is not https; not opened");
        return;
    }
    engine::Platform::OpenURL(url);
}

void PopupUI_Announcement::ClickX() {
    if (!IsShow())
        return;
    SoundManager::Instance().PlaySound(eSound::SE_Cancel);
    Hide();
}

void PopupUI_Announcement::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), "PopupUI_Announcement", [](engine::GameObject& root) {
            using P = PopupLayout;
            using L = ScreenLayout;
            const engine::Vector2 size{1300.0f, 820.0f};
            P::Stretch(root);
            P::Backdrop(root);
            engine::GameObject& group = P::PopupGroup(root, size);
            L::Caption(group, "TextHeader", {-420.0f, 350.0f}, {400.0f, 70.0f}, 40, "UI", "Lobby_Announce",
                       L::Dim, engine::TextAnchor::MiddleLeft);
            engine::GameObject& text = L::Node(group, "ObjectText", {0.0f, 20.0f}, {1100.0f, 560.0f});
            auto& title = L::Label(text, "TextTitle", {0.0f, 230.0f}, {1000.0f, 90.0f}, 54, L::Title);
            auto& content = L::Label(text, "TextContent", {0.0f, -40.0f}, {1000.0f, 420.0f}, 38, L::Body,
                                     engine::TextAnchor::UpperCenter);
            engine::GameObject& picture = L::Node(group, "ObjectImage", {0.0f, 20.0f}, {1100.0f, 560.0f});
            auto& image = L::Box(picture, "ImageBg", {0.0f, 0.0f}, {1100.0f, 560.0f}, L::PanelLight);
            // The template starts in its text form; OnPageChange then keeps exactly one of the two
            // nodes active.
            picture.SetActive(false);
            engine::ui::Image& badge =
                L::Box(group, "ObjectNew", {-150.0f, 350.0f}, {130.0f, 60.0f}, L::Shop);
            L::Caption(badge.GetGameObject(), "Text", {0.0f, 0.0f}, {130.0f, 60.0f}, 32, "UI", "Announce_New",
                       engine::Color::White());
            auto& page = L::Label(group, "TextPage", {0.0f, -350.0f}, {600.0f, 60.0f}, 40, L::Title);
            auto& left = L::StepButton(group, "ButtonL", {-590.0f, 20.0f}, {90.0f, 160.0f}, "<");
            auto& right = L::StepButton(group, "ButtonR", {590.0f, 20.0f}, {90.0f, 160.0f}, ">");
            auto& link = L::Button(group, "ButtonUrl", {450.0f, -350.0f}, {280.0f, 80.0f}, L::Confirm, "UI",
                                   "Announce_Link", 34);
            auto& close = P::CloseButton(group, size);
            auto& popup = root.AddComponent<PopupUI_Announcement>();
            popup.ObjectText = text;
            popup.TextTitle = title;
            popup.TextContent = content;
            popup.ObjectImage = picture;
            popup.ImageBg = image;
            popup.ObjectNew = badge.GetGameObject();
            popup.TextPage = page;
            popup.ButtonL = left;
            popup.ButtonR = right;
            popup.ButtonUrl = link;
            popup.ButtonX = close;
        });
}
