/*
 * Builds a template made of one text component and lets callers change the text through a
 * reference the builder stores.
 */
#include "core/debug/ElementGetPlaceTitle.h"

#include "core/assets/eBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"

// The title is not kept here: a call made while TextTitle is empty is dropped and has to be
// repeated later.
void ElementGetPlaceTitle::SetTitle(std::string title) {
    if (engine::ui::Text* text = TextTitle.Get())
        text->SetText(std::move(title));
}

void ElementGetPlaceTitle::RegisterTemplate() {
    engine::Templates::RegisterUI(std::string(BundleName(eBundle::ElementUI)), TemplateName,
                                  [](engine::GameObject& root) {
                                      root.GetRectTransform()->SetSizeDelta({320.0f, 40.0f});
                                      auto& text = root.AddComponent<engine::ui::Text>();
                                      root.AddComponent<ElementGetPlaceTitle>().TextTitle = text;
                                  });
}
