/*
 * Reveals rich text by cutting it at precomputed byte lengths, so a cut never falls inside a
 * complete tag. Steps finds the cuts and TypeIn runs a tween over their number.
 */
#include "story/events/TextTyping.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/util/Utf8Text.h"
#include "engine/core/ObjRef.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

// For "<b>Hi</b>" the cuts are first 4 and 5, after H and i; the last is then raised to 9 to take
// in the closing tag. A '<' with no '>' after it counts as a plain character.
std::vector<size_t> TextTyping::Steps(const std::string& text) {
    std::vector<size_t> steps;
    size_t position = 0;
    while (position < text.size()) {
        if (text[position] == '<') {
            const size_t close = text.find('>', position);
            if (close != std::string::npos) {
                position = close + 1;
                continue;
            }
        }
        Utf8Text::Next(text, position);
        steps.push_back(position);
    }
    // Closing tags after the last character stand with it.
    if (!steps.empty())
        steps.back() = text.size();
    return steps;
}

engine::Tween TextTyping::TypeIn(engine::ui::Text& label, std::string text, float seconds,
                                 std::function<void()> done) {
    auto steps = std::make_shared<std::vector<size_t>>(Steps(text));
    auto full = std::make_shared<std::string>(std::move(text));
    label.SetText(std::string());
    engine::ObjRef<engine::ui::Text> target = &label;
    const float count = static_cast<float>(steps->size());
    // The text changes only when another character shows.
    auto last = std::make_shared<size_t>(0);
    // The value is cut down to whole characters: with 2 characters over 1 second, the first
    // appears at 0.5 seconds. The easing must not overshoot, because n - 1 indexes the cuts
    // directly.
    return engine::Tween::Value<float>(
               0.0f, count, seconds,
               [target, steps, full, last](float shown) {
                   engine::ui::Text* t = target.Get();
                   const size_t n = static_cast<size_t>(shown);
                   if (t == nullptr || n == *last)
                       return;
                   *last = n;
                   t->SetText(n == 0 ? std::string() : full->substr(0, (*steps)[n - 1]));
               })
        .SetEase(engine::Ease::Linear)
        .SetTarget(&label, label.Lifetime())
        .OnComplete([target, full, done = std::move(done)] {
            // Text made only of tags has no cuts, so this is where it reaches the label.
            if (engine::ui::Text* t = target.Get())
                t->SetText(*full);
            if (done)
                done();
        });
}
