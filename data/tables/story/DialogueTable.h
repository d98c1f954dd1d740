#pragma once

#include <string>
#include <vector>

#include "data/tables/base/TableClass.h"
#include "data/tables/story/DialogueData.h"

// The dialogue scripts, each the list of its node rows from its "StartNode" row to its "EndNode"
// row, keyed by the opening row's `parameter1`. Scripts are cut out of two row assets, each
// scanned by itself.
class DialogueTable : public TableClass<std::vector<DialogueData>, std::string> {
public:
    static constexpr const char* Type_StartNode = "StartNode";
    static constexpr const char* Type_Title = "Title";
    static constexpr const char* Type_Action = "Action";
    static constexpr const char* Type_Dialogue = "Dialogue";
    static constexpr const char* Type_Selection = "Selection";
    static constexpr const char* Type_Option = "Option";
    static constexpr const char* Type_EndNode = "EndNode";

    static constexpr const char* Action_Wait = "Wait";
    static constexpr const char* Action_PlaySE = "PlaySE";
    static constexpr const char* Action_ChangeBGM = "ChangeBGM";
    static constexpr const char* Action_ChangeBG = "ChangeBG";
    static constexpr const char* Action_ShowImage = "ShowImage";
    static constexpr const char* Action_ScreenShake = "ScreenShake";
    static constexpr const char* Action_CharacterShake = "CharacterShake";
    static constexpr const char* Action_GlobalEffect = "GlobalEffect";
    static constexpr const char* Action_AllCharacterHide = "AllCharacterHide";

    static constexpr const char* ShakePower_S = "S";
    static constexpr const char* ShakePower_M = "M";
    static constexpr const char* ShakePower_L = "L";

    static constexpr const char* GlobalEffect_Clear = "0";
    static constexpr const char* GlobalEffect_Black = "1";
    static constexpr const char* GlobalEffect_Fog = "2";

    static constexpr const char* Pos_R = "R";
    static constexpr const char* Pos_L = "L";
    static constexpr const char* Pos_M = "M";
    static constexpr const char* Pos_RB = "RB";
    static constexpr const char* Pos_LB = "LB";
    static constexpr const char* Pos_MB = "MB";

    static constexpr const char* Character_Hide = "Hide";
    static constexpr const char* ShowImage_Hide = "Hide";

    static constexpr const char* Format_ID = "{0}_{1}";

    static constexpr const char* FirstResourcePath = "GData/DialogueDataGroup";
    static constexpr const char* SecondResourcePath = "GData/DialogueDataGroup2";

    // Both assets are required; false (logged) when one is missing or a key repeats.
    bool Init() override;

    bool Contain(const std::string& id) const { return ContainsKey(id); }

protected:
    const char* TableName() const override { return "DialogueTable"; }

private:
    bool AddScripts(const std::vector<DialogueData>& rows);
};
