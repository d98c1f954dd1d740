#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/gameapi/IStoryPoints.h"

// The story as the island reaches it: DialogueManagerBase for the due, the drama-point and any
// other dialogue by id, the option-event popups and the dialogue manager's FinishRandomDrama and
// FinishSPEvent for the random dramas and the missions' special events, whose failure goes to the
// player rules' failure handlers (repeat with the first request's token, or leave the island for the
// lobby).
class StoryPoints : public IStoryPoints {
public:
    void CheckAllDailogue(int mapID) override;
    void MathRandomChooseEvent(int mapID) override;
    bool IsReadedMapEventPoint(const std::string& dialogueID) override;
    int DialogueStoryStep(const std::string& dialogueID) override;
    void Dialogue_MapEventPoint(const std::string& dialogueID, bool isReview, Action hideCallBack) override;
    void Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool isReview, Action hideCallBack) override;
    void PlayDialogue(const std::string& dialogueID, bool isReview, Action hideCallBack) override;
    std::vector<RandomDramaPlace> RandomDramaPlaces(int mapID) override;
    void PlayRandomDrama(int mapID, const std::string& optionEventID,
                         std::function<void(bool)> done) override;
    void PlaySPEvent(int mapID, int charID, const std::string& optionEventID,
                     std::function<void(bool)> done) override;

    // The chosen option applied; a failure handed to its handler. `done` runs once.
    static void FinishRandomDrama(int mapID, int CharID, std::string optionEventID, int chooseIndex,
                                  bool isRepeatApi, std::function<void(bool)> done);
    static void FinishSPEvent(int mapID, int CharID, std::string optionEventID, int chooseIndex,
                              bool isRepeatApi, std::function<void(bool)> done);
};
