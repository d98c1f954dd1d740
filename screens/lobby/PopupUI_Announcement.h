#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// The announcements, one page each (a picture, or a title and text, in the player's language) with an
// optional link, which opens only over https. Drawing a page marks its announcement as seen on this
// device; a badge marks a page drawn for the first time.
class PopupUI_Announcement : public PopupUIBase {
public:
    static constexpr const char* PageDot_Now = "◆";
    static constexpr const char* PageDot = "◇";

    engine::ObjRef<engine::GameObject> ObjectText;
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::ui::Text> TextContent;
    engine::ObjRef<engine::GameObject> ObjectImage;
    engine::ObjRef<engine::ui::Image> ImageBg;
    engine::ObjRef<engine::GameObject> ObjectNew;
    engine::ObjRef<engine::ui::Text> TextPage;
    engine::ObjRef<engine::ui::Button> ButtonR;
    engine::ObjRef<engine::ui::Button> ButtonL;
    engine::ObjRef<engine::ui::Button> ButtonUrl;
    engine::ObjRef<engine::ui::Button> ButtonX;
    int NowPage = 0;

    // Opens on that list position.
    void Show(int page);
    // Opens on the page kept from the last time.
    void Show() override;
    void OnPageChange();
    void ClickR();
    void ClickL();
    void ClickUrl();
    void ClickX();
    void EscapeDo() override { ClickX(); }

    // Whether a link may be opened: an https address with a host.
    static bool IsOpenableLink(std::string_view url);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    std::vector<engine::ScopedConnection> clicks_;
};
