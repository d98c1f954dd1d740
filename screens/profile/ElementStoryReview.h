#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// One row of the story review: the dialogue's title once it may be replayed, "????" under a block
// before; a tap on an unlocked row replays it.
class ElementStoryReview : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ElementStoryReview";
    static constexpr const char* LockedTitle = "????";

    engine::ObjRef<engine::ui::Button> ButtonThis;
    engine::ObjRef<engine::ui::Text> TextTitle;
    engine::ObjRef<engine::GameObject> ObjectBlock;
    std::string DialogueID;

    void SetData(const std::string& dialogueID);
    void CheckShow();
    bool IsDialogueUnlock() const;
    void ClickThis();

    // The island of a dialogue id: its first "_"-separated part without the first character, or 0
    // when that does not read as an integer.
    static int IslandOf(const std::string& dialogueID);
    // The unlock test of a dialogue id on the save as it is now.
    static bool IsUnlocked(const std::string& dialogueID);

protected:
    void Awake() override;

private:
    engine::ScopedConnection click_;
};
