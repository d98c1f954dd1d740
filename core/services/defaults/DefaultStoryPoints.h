/*
 * Declares a stateless story service: queries get fixed answers, and play requests finish through
 * their callbacks.
 */
#pragma once

#include "core/gameapi/IStoryPoints.h"

// Until the story rules register: nothing is due, nothing is read, nothing plays.
class DefaultStoryPoints : public IStoryPoints {
public:
    void CheckAllDailogue(int mapID) override;
    void MathRandomChooseEvent(int mapID) override;
    bool IsReadedMapEventPoint(const std::string& dialogueID) override;
    // Returns -1 for every dialogue, which keeps the answer apart from step 0.
    int DialogueStoryStep(const std::string& dialogueID) override;
    // The isReview flag has no effect in the three dialogue methods; a review and a first showing
    // end the same way.
    void Dialogue_MapEventPoint(const std::string& dialogueID, bool isReview, Action hideCallBack) override;
    void Dialogue_BuildingBeforeFix(int mapID, int buildingID, bool isReview, Action hideCallBack) override;
    void PlayDialogue(const std::string& dialogueID, bool isReview, Action hideCallBack) override;
    // The list is empty for every map, so a caller looping over it places nothing.
    std::vector<RandomDramaPlace> RandomDramaPlaces(int mapID) override;
    void PlayRandomDrama(int mapID, const std::string& optionEventID,
                         std::function<void(bool)> done) override;
    void PlaySPEvent(int mapID, int charID, const std::string& optionEventID,
                     std::function<void(bool)> done) override;
};
