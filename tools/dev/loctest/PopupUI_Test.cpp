/*
 * Keeps one label in step with a chosen string-table entry and the current language. A key press
 * replaces the reference, the reference fires its event with the fresh text, and the popup's
 * handler writes that text to the label; a language change enters the same path from the
 * localization manager. The event carries only changes, so Start also has to show the text that
 * was already set.
 */
#include "tools/dev/loctest/PopupUI_Test.h"

#include <utility>

#include "core/assets/eBundle.h"
#include "core/localization/LocalizationManager.h"
#include "core/scenes/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupLayout.h"
#include "widgets/screen/ScreenLayout.h"

LocalizedStringReference::LocalizedStringReference() {
    // The handler uses this object. language_ is the last member declared and so the first
    // destroyed, while the strings and the event are still alive.
    language_ = LocalizationManager::LanguageChangeEvent().Connect([this] {
        // Before SetReference has named an entry there is nothing to look up, so a language change
        // stays silent.
        if (!entry_.empty())
            changed_.Invoke(Text());
    });
}

void LocalizedStringReference::SetReference(std::string table, std::string entry) {
    table_ = std::move(table);
    entry_ = std::move(entry);
    changed_.Invoke(Text());
}

std::string LocalizedStringReference::Text() const {
    return LocalizationManager::GetTranslation(std::string_view(table_), entry_);
}

void PopupUI_Test::LocalizedString_StringChanged(const std::string& value) {
    if (TextTest)
        TextTest->SetText(value);
}

void PopupUI_Test::Start() {
    changed_ = LocalizedString.StringChanged().Connect(
        [this](const std::string& value) { LocalizedString_StringChanged(value); }, Lifetime());
    // An entry set before the connection above existed reached no listener, as with the one set in
    // RegisterTemplate.
    if (!LocalizedString.Entry().empty())
        LocalizedString_StringChanged(LocalizedString.Text());
    if (ButtonClose)
        close_ = ButtonClose->OnClick().Connect(
            [this] {
                if (IsShow())
                    Hide();
            },
            Lifetime());
}

void PopupUI_Test::Update() {
    // The two keys are tested one after the other: with both pressed in one frame, "Test2" is set
    // last and stays.
    if (engine::Input::GetKeyDown(engine::KeyCode::Z))
        LocalizedString.SetReference(TestTable, "Test1");
    if (engine::Input::GetKeyDown(engine::KeyCode::X))
        LocalizedString.SetReference(TestTable, "Test2");
}

void PopupUI_Test::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::PopupUI)), TemplateName, [](engine::GameObject& root) {
            constexpr engine::Vector2 size{900.0f, 420.0f};
            PopupLayout::Stretch(root);
            PopupLayout::Backdrop(root);
            engine::GameObject& group = PopupLayout::PopupGroup(root, size);
            auto& popup = root.AddComponent<PopupUI_Test>();
            popup.ButtonClose = PopupLayout::CloseButton(group, size);
            ScreenLayout::Caption(group, "TextHint", {0.0f, 140.0f}, {760.0f, 50.0f}, 28, "DevTools",
                                  "LocTest_Hint", ScreenLayout::Dim);
            popup.TextTest = ScreenLayout::Label(group, "TextTest", {0.0f, -20.0f}, {760.0f, 160.0f}, 40,
                                                 ScreenLayout::Title);
            popup.LocalizedString.SetReference(TestTable, "Test1");
        });
}

void MyTest::Start() {
    engine::SceneManager::LoadScene(std::string(GameScenes::FirstScene));
}
