#pragma once

#include "island/map/ports/IIslandStory.h"

// The island scene's way into the story: its dialogues and random dramas through the story points,
// option events through their popups, a chosen option through the dialogue manager of the mode.
class IslandStoryPort final : public IIslandStory {
public:
    void CheckAllDailogue(int mapID) override;
    bool IsReadedMapEventPoint(const std::string& dialogueID) override;
    void Dialogue_MapEventPoint(const std::string& dialogueID, bool isReview, Action hideCallBack) override;
    void Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool isReview, Action then) override;
    std::vector<RandomDramaPlace> RandomDramaPlaces(int mapID) override;
    void ShowChooseEvent(int type, const std::string& optionEventID, int mapID, int charID,
                         bool isBigMapEvent, ChooseEventCallBack callback) override;
    engine::Task<ServerAPIResult> FinishRandomDrama(int mapID, int charID, std::string optionEventID,
                                                    int chooseIndex, bool isRepeatApi) override;
};
