#pragma once

#include "island/map/ports/IIslandStory.h"

// The story while subsystem 15 does not exist: nothing is read, a dialogue or an option event shows a
// notice naming its popup, no random drama is placed and nothing is queued.
class NoticeIslandStory final : public IIslandStory {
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
