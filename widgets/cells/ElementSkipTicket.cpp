/*
 * Writes the ticket count, then measures the same text to set the width of the label's rect.
 */
#include "widgets/cells/ElementSkipTicket.h"

#include <string>

#include "engine/render/Font.h"

void ElementSkipTicket::SetData(int ticket) {
    engine::ui::Text* label = TextTicket.Get();
    if (label == nullptr)
        return;
    const std::string text = "x" + std::to_string(ticket);
    label->SetText(text);
    float width = 0.0f;
    engine::Font& font = label->UsedFont();
    // With advances of 8, 7 and 7, "x12" measures 22 and the rect becomes 32 wide.
    for (char c : text)  // ASCII only: "x", digits and a sign
        width += font.Metrics(static_cast<char32_t>(c), label->FontSize(), label->Bold()).advance;
    if (engine::RectTransform* rect = RectTransformTextTicket.Get())
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width + 10.0f);
}
