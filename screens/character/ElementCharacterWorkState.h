#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "screens/character/ElementCharacterRow.h"
#include "ui/popup/PopupUIBase.h"

// One row of the work-state overview: head, level, experience and stamina, the island's clan with what
// the character is doing, and the countdown of its running work. A tap leads to the work (the
// IWorkStateStrategy chain): the progress of a running one, the collection of a finished one.
class ElementCharacterWorkState : public ElementCharacterRow {
public:
    static constexpr const char* TemplateName = "ElementCharacterWorkState";

    // "Clan<MapID + 1>" of table Character; empty when the character has no work.
    std::string ClanName() const;

    void SetaData(int charID, engine::ObjRef<PopupUIBase> popup);
    void ClickThis();

    static void RegisterTemplate();

protected:
    void Awake() override;
    std::string StatePrefix() const override { return ClanName() + ": "; }
    // An ended mission point shows its outcome, or that it waits for its challenge.
    void ShowChallengeWait(const MissionValueStateData& mission, const std::string& stateText) override;

private:
    engine::ObjRef<PopupUIBase> popup_;
    engine::ScopedConnection click_;
};
