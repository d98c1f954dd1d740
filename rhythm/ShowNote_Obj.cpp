/*
 * Hands show-note rows to two rings of slots, one for characters and one for stories, and passes
 * time, Out and Close on to every slot. ShowSet picks the ring by the row's type; rows of other
 * types are ignored.
 */
#include "rhythm/ShowNote_Obj.h"

#include "core/tween/Tool_Tween.h"
#include "rhythm/NoteKinds.h"

void ShowNote_Obj::Start() {
    BuildSlots();
}

// Called from several entry points, so the slots exist even when a row comes before Start. Once
// either list is filled, later calls do nothing. Null references are skipped, so a slot's index
// can differ from its index in RoleObjs or StoryObjs.
void ShowNote_Obj::BuildSlots() {
    if (!ShowNote_RoleDataList.empty() || !ShowNote_StoryDataList.empty())
        return;
    for (const auto& role : RoleObjs)
        if (role)
            ShowNote_RoleDataList.push_back(std::make_unique<ShowNote_Data>(*role, true));
    for (const auto& story : StoryObjs)
        if (story)
            ShowNote_StoryDataList.push_back(std::make_unique<ShowNote_Data>(*story, false));
}

void ShowNote_Obj::ShowSet(const GameNoteData& N) {
    BuildSlots();
    if (N.Type == static_cast<int>(NoteType::ShowNote1) && !ShowNote_RoleDataList.empty()) {
        ShowNote_RoleDataList[static_cast<size_t>(NowRoleId)]->ShowSet(N);
        // Three slots are used in the order 0, 1, 2, 0, so a fourth row takes over the slot used
        // longest ago. The check for an empty list above also keeps this remainder from dividing
        // by zero.
        NowRoleId = (NowRoleId + 1) % static_cast<int>(ShowNote_RoleDataList.size());
    } else if (N.Type == static_cast<int>(NoteType::ShowNote2) && !ShowNote_StoryDataList.empty()) {
        ShowNote_StoryDataList[static_cast<size_t>(NowStoryId)]->ShowSet(N);
        NowStoryId = (NowStoryId + 1) % static_cast<int>(ShowNote_StoryDataList.size());
    }
}

void ShowNote_Obj::NoteUpdate(float NowTime) {
    for (auto& slot : ShowNote_RoleDataList)
        slot->DataUpdate(NowTime);
    for (auto& slot : ShowNote_StoryDataList)
        slot->DataUpdate(NowTime);
}

void ShowNote_Obj::Out() {
    for (auto& slot : ShowNote_RoleDataList)
        slot->Out();
    for (auto& slot : ShowNote_StoryDataList)
        slot->Out();
}

void ShowNote_Obj::Close() {
    for (auto& slot : ShowNote_RoleDataList)
        slot->Close();
    for (auto& slot : ShowNote_StoryDataList)
        slot->Close();
}

void ShowNote_Obj::PreloadRoleImage(int) {
    BuildSlots();
}

void ShowNote_Obj::PreloadStoryImage(int) {
    BuildSlots();
}
