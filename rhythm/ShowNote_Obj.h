#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "rhythm/ShowNote_Data.h"

// The second presenter of show notes (character and story pictures in cycling slots). Nothing in
// the play drives it; the stage uses BRIMShowNote_Obj.
class ShowNote_Obj : public engine::Behaviour {
public:
    std::vector<engine::ObjRef<Tool_Tween>> RoleObjs;
    std::vector<engine::ObjRef<Tool_Tween>> StoryObjs;
    std::vector<std::unique_ptr<ShowNote_Data>> ShowNote_RoleDataList;
    std::vector<std::unique_ptr<ShowNote_Data>> ShowNote_StoryDataList;
    int NowRoleId = 0;
    int NowStoryId = 0;

    void ShowSet(const GameNoteData& N);
    void NoteUpdate(float NowTime);
    void Out();
    void Close();
    void PreloadRoleImage(int ImageId);
    void PreloadStoryImage(int ImageId);

protected:
    void Start() override;

private:
    void BuildSlots();
};
