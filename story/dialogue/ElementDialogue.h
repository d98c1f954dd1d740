#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A speech box: the speaker's name (table Character, "Name_" + name key) and the line revealed
// character by character (one timeline per line). A new speaker fades the box in over 0.3 s before the
// line; the same speaker keeps it and the line starts at once. An empty line runs the empty-text
// callback instead of the end callback. Holds nothing beyond the line it shows.
class ElementDialogue : public engine::Behaviour {
public:
    static constexpr float FadeInSeconds = 0.3f;
    static constexpr const char* NamePrefix = "Name_";

    engine::ObjRef<engine::ui::Image> ImageDialogueBubble;
    engine::ObjRef<engine::ui::CanvasGroup> CanvasGroupThis;
    engine::ObjRef<engine::ui::Text> TextDialogue;
    engine::ObjRef<engine::ui::Text> TextName;
    std::function<void()> RunEndCallBack;
    std::function<void()> RunEndNoTextCallBack;
    std::string DialogueText;
    std::string NameText;
    engine::Sequence DialogueAnimation;

    void SetData(std::string dailogueText, std::string nameText, bool isSameNamePos,
                 std::function<void()> runEndCallBack, std::function<void()> runEndNoTextCallBack);
    void RunDailogue();

    // The reveal's interval of the game's language: 0.04 s Chinese, 0.028 s Japanese, 0.013 s others.
    static float RevealInterval();
    // The line has fully appeared (or there was nothing to reveal).
    bool Revealed() const { return revealed_; }

private:
    bool revealed_ = false;
    int serial_ = 0;
};
