#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/core/ObjRef.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popup/PopupUIBase.h"

// A paged picture tutorial of the island features: a strip of pictures that slides sideways, a title
// and a text per page, a page counter, and next, previous and skip buttons. A tutorial is the id of
// its TutorialData row, whose page count gives the number of pages. The callback of Show runs once
// when the popup has closed.
class PopupUI_Tutorial : public PopupUIBase {
public:
    static constexpr float SlideFactor = 1.6f;
    static constexpr float PictureSpacing = 250.0f;
    static constexpr float SlideSeconds = 0.25f;
    static constexpr float FadeSeconds = 0.15f;

    engine::ObjRef<engine::RectTransform> RectTransformImageTutorialGroup;
    std::vector<engine::ObjRef<engine::ui::Image>> ImagesTutorial;
    engine::ObjRef<engine::RectTransform> RectTransformTempImageTutorial;
    engine::ObjRef<engine::ui::Button> ButtonNext;
    engine::ObjRef<engine::ui::Button> ButtonPrev;
    engine::ObjRef<engine::ui::Button> ButtonSkip;
    engine::ObjRef<engine::ui::Text> TextTutorialTitle;
    engine::ObjRef<engine::ui::Text> TextTutorialContent;
    engine::ObjRef<engine::ui::Text> TextPage;
    int MaxPage = 0;
    int TutorialID = 0;
    engine::Tween TweenerSwitchPage;
    engine::Vector2 TutorialGroupPos{0.0f, 200.0f};

    int NowPage() const { return nowPage; }
    // Sets the page and refreshes the texts without sliding the strip.
    void SetNowPage(int page);

    // Opens tutorial `tutorialID` on page 1. An id without a TutorialData row is logged and opens
    // nothing; the callback then runs at once, so nobody waits for a tutorial that never shows.
    void Show(int tutorialID, std::function<void()> callback);
    using PopupUIBase::Show;

    void ClickNext();
    void ClickPrev();
    void ClickSkip();
    void EscapeDo() override;

    engine::Task<void> ShowAction() override;
    engine::Task<void> HideAction() override;

    // The picture's file name of a page (without extension).
    virtual std::string PictureName(int tutorialID, int page) const;

    static void RegisterTemplate();

protected:
    void Start() override;
    // The button handlers, the hidden template picture and the strip's resting place; once, at the
    // first frame or the first Show, whichever comes first.
    void EnsureStarted();
    void SwitchPage();
    void Slide();
    engine::Task<void> SetupImageTutorial(int tutorialID, int pageCount);
    // The fade-out shared by both tutorials, up to the steps every closing ends with.
    engine::Task<void> FadeOut();
    // Lays out the pages (strip, template picture, texts, counter, buttons) inside `panel` and fills
    // the popup's references; `stripY` is the strip's resting height.
    static void BuildPages(engine::GameObject& panel, PopupUI_Tutorial& popup, float stripY);

    int nowPage = 1;

private:
    // False when the strip or the template picture is missing.
    bool ClonePicture();

    bool started_ = false;
    std::vector<engine::ScopedConnection> clicks_;
};
