#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rhythm/ShowNoteGroup.h"
#include "rhythm/ShowNoteGroup_Role.h"
#include "rhythm/ShowNotePictures.h"

// The lyric show notes of a chart: character pictures (Type 11, with an optional line of speech)
// and story pictures (Type 12), shown from a row's time for its length on a layer of the play
// field, in fixed slots of each kind handed out in turn.
class BRIMShowNote_Obj : public engine::Behaviour {
public:
    std::vector<engine::ObjRef<engine::ui::Image>> RoleObjs;
    std::vector<engine::ObjRef<engine::ui::Text>> TextDialogues;
    std::vector<engine::ObjRef<engine::ui::Image>> StoryObjs;
    std::vector<std::unique_ptr<ShowNoteGroup_Role>> ShowNote_RoleDataList;
    int NowRoleId = 0;
    std::vector<std::unique_ptr<ShowNoteGroup>> ShowNote_StoryDataList;
    int NowStoryId = 0;

    void ShowSet(const GameNoteData& N);
    void NoteUpdate(float time);
    void Out();
    void Close();
    void PreloadRoleImage(int id);
    void PreloadStoryImage(int id);
    // Looks up the pictures of the chart's show-note rows now, ahead of the play.
    void PreloadChart(const std::vector<GameNoteData*>& rows);
    const ShowNotePictures& Pictures() const { return pictures_; }

    // Builds the display under `parent` (a world canvas lying flat on the play field, in field
    // units) with `roles` character slots and `stories` story slots.
    static BRIMShowNote_Obj& Build(engine::GameObject& parent, int roles = 2, int stories = 2);

protected:
    void Start() override;

private:
    void BuildGroups();

    ShowNotePictures pictures_;
};
