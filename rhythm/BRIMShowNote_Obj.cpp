/*
 * Shows a chart's show-note rows on two fixed pools of picture slots, one for roles and one for
 * stories. Build creates the hidden slot objects, BuildGroups wraps each in a group, and ShowSet
 * hands a row to the next group of its kind. NoteUpdate, Out and Close then pass the clock or the
 * ending on to the groups of both pools. The groups share one picture store, which PreloadChart
 * can fill before play starts.
 */
#include "rhythm/BRIMShowNote_Obj.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "rhythm/NoteKinds.h"
#include "ui/flow/FlowLayout.h"

namespace {

const engine::Color SpeechBox{0.0f, 0.0f, 0.0f, 0.6f};

}  // namespace

void BRIMShowNote_Obj::Start() {
    BuildGroups();
}

void BRIMShowNote_Obj::BuildGroups() {
    // Makes repeated calls harmless, since Start, ShowSet and the preloaders all come through
    // here. A call made before the slots exist leaves both lists empty, so a later one tries
    // again; once either list has a group, slots added afterwards get none.
    if (!ShowNote_RoleDataList.empty() || !ShowNote_StoryDataList.empty())
        return;
    for (size_t i = 0; i < RoleObjs.size(); ++i) {
        if (!RoleObjs[i])
            continue;
        // Speech is paired by slot index, not by group index: with RoleObjs {A, null, C} the
        // second group is C and still takes TextDialogues[2]. A slot beyond the end of
        // TextDialogues gets no speech text.
        engine::ui::Text* dialogue = i < TextDialogues.size() ? TextDialogues[i].Get() : nullptr;
        ShowNote_RoleDataList.push_back(std::make_unique<ShowNoteGroup_Role>(*RoleObjs[i], dialogue));
        ShowNote_RoleDataList.back()->SetPictures(&pictures_);
    }
    for (const auto& story : StoryObjs) {
        if (story) {
            ShowNote_StoryDataList.push_back(std::make_unique<ShowNoteGroup>(*story));
            ShowNote_StoryDataList.back()->SetPictures(&pictures_);
        }
    }
}

void BRIMShowNote_Obj::PreloadChart(const std::vector<GameNoteData*>& rows) {
    // Starts from an empty store, so pictures of an earlier chart do not stay behind. The rows
    // must not be null, as they are read unchecked.
    pictures_.Clear();
    for (const GameNoteData* row : rows) {
        if (row->Type == static_cast<int>(NoteType::ShowNote1))
            pictures_.Preload(true, row->SPValue.x);
        else if (row->Type == static_cast<int>(NoteType::ShowNote2))
            pictures_.Preload(false, row->SPValue.x);
    }
}

void BRIMShowNote_Obj::ShowSet(const GameNoteData& N) {
    BuildGroups();
    if (N.Type == static_cast<int>(NoteType::ShowNote2)) {
        if (ShowNote_StoryDataList.empty())
            return;
        ShowNote_StoryDataList[static_cast<size_t>(NowStoryId)]->ShowSet(N);
        // Slots go round in order whether or not the next one is still showing: with 2 slots the
        // rows use 0, 1, 0, so a third overlapping row takes over the first picture's slot.
        NowStoryId = (NowStoryId + 1) % static_cast<int>(ShowNote_StoryDataList.size());
    } else if (N.Type == static_cast<int>(NoteType::ShowNote1)) {
        if (ShowNote_RoleDataList.empty())
            return;
        ShowNote_RoleDataList[static_cast<size_t>(NowRoleId)]->ShowSet(N);
        NowRoleId = (NowRoleId + 1) % static_cast<int>(ShowNote_RoleDataList.size());
    }
}

void BRIMShowNote_Obj::NoteUpdate(float time) {
    for (auto& group : ShowNote_RoleDataList)
        group->DataUpdate(time);
    for (auto& group : ShowNote_StoryDataList)
        group->DataUpdate(time);
}

void BRIMShowNote_Obj::Out() {
    for (auto& group : ShowNote_RoleDataList)
        group->Out();
    for (auto& group : ShowNote_StoryDataList)
        group->Out();
}

void BRIMShowNote_Obj::Close() {
    for (auto& group : ShowNote_RoleDataList)
        group->Close();
    for (auto& group : ShowNote_StoryDataList)
        group->Close();
}

// Preloads through the group that the next role row will use, without advancing the turn.
void BRIMShowNote_Obj::PreloadRoleImage(int id) {
    BuildGroups();
    if (!ShowNote_RoleDataList.empty())
        ShowNote_RoleDataList[static_cast<size_t>(NowRoleId)]->PreloadImage(id);
}

void BRIMShowNote_Obj::PreloadStoryImage(int id) {
    BuildGroups();
    if (!ShowNote_StoryDataList.empty())
        ShowNote_StoryDataList[static_cast<size_t>(NowStoryId)]->PreloadImage(id);
}

BRIMShowNote_Obj& BRIMShowNote_Obj::Build(engine::GameObject& parent, int roles, int stories) {
    engine::GameObject& layer = engine::GameObject::CreateUI("ShowObj", &parent);
    // Under the notes: a little below the field's plane, seen from the play camera above.
    layer.GetTransform().SetLocalPosition({0.0f, -2.0f, 0.0f});
    layer.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    engine::ui::Canvas& canvas = layer.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::Canvas::RenderMode::WorldSpace);
    canvas.SetRaycastEnabled(false);
    layer.GetRectTransform()->SetSizeDelta({400.0f, 300.0f});

    BRIMShowNote_Obj& display = layer.AddComponent<BRIMShowNote_Obj>();
    for (int i = 0; i < stories; ++i) {
        engine::ui::Image& picture =
            FlowLayout::Panel("Story" + std::to_string(i), layer, {0, 0}, {275, 275}, engine::Color::White());
        picture.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        picture.GetGameObject().SetActive(false);
        display.StoryObjs.push_back(picture);
    }
    for (int i = 0; i < roles; ++i) {
        engine::ui::Image& picture = FlowLayout::Panel("Role" + std::to_string(i), layer, {0, -25},
                                                       {100, 100}, engine::Color::White());
        picture.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        engine::ui::Image& box =
            FlowLayout::Panel("Speech", picture.GetGameObject(), {0, 62}, {160, 22}, SpeechBox);
        engine::ui::Text& speech = FlowLayout::Label("TextDialogue", box.GetGameObject(), {0, 0}, {156, 20},
                                                     "", 12, engine::Color::White());
        box.GetGameObject().SetActive(false);
        picture.GetGameObject().SetActive(false);
        // Picture and speech are pushed together, so that equal indices belong to the same slot
        // when BuildGroups pairs them.
        display.RoleObjs.push_back(picture);
        display.TextDialogues.push_back(speech);
    }
    return display;
}
