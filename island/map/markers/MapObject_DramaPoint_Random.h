/*
 * Declares the random drama marker with its states and their context. The marker owns the context,
 * the context holds one state object, and that state refers back to the marker through Point(). A
 * tap goes from the marker to the context to the current state, and states change through the
 * marker's SetState. The eDramaPointState values are shared with MapObject_DramaPoint, but Hide
 * has no state class here.
 */
#pragma once

#include <string>

#include "core/base/IState.h"
#include "core/base/IStateContext.h"
#include "data/save/model/DramaRandomValueStateData.h"
#include "engine/ui/PointerHandlers.h"
#include "island/map/MapObject.h"
#include "island/map/markers/MapObject_DramaPoint.h"
#include "island/map/ports/IIslandStory.h"

class MapObject_DramaPoint_Random;

// Gives empty defaults, so a state overrides just what it reacts to; MoveOut, for example, ignores
// taps by leaving OnPointerClick alone.
class IDramaPoint_Random_State : public IState {
public:
    explicit IDramaPoint_Random_State(MapObject_DramaPoint_Random& owner);
    void StateStart() override {}
    void StateUpdate() override {}
    void StateEnd() override {}
    virtual eDramaPointState State() const { return eDramaPointState::None; }
    virtual void OnPointerClick(const engine::ui::PointerEventData* /*event*/) {}
    MapObject_DramaPoint_Random& Point() const;
};

// Opens the option event; a choice is applied through the story and the marker leaves.
class DramaPoint_Random_State_Idle final : public IDramaPoint_Random_State {
public:
    using IDramaPoint_Random_State::IDramaPoint_Random_State;
    eDramaPointState State() const override { return eDramaPointState::Idle; }
    void OnPointerClick(const engine::ui::PointerEventData* event) override;
    void ChooseEventEndCallBack(bool isChoose, const std::string& dialogueID,
                                const IIslandStory::ChosenOption& data);
};

class DramaPoint_Random_State_MoveOut final : public IDramaPoint_Random_State {
public:
    using IDramaPoint_Random_State::IDramaPoint_Random_State;
    eDramaPointState State() const override { return eDramaPointState::MoveOut; }
    void StateStart() override;
};

// Both methods cast the held state statically to IDramaPoint_Random_State, so no other kind of
// state may be put in here.
class DramaPoint_Random_StateContext : public IStateContext {
public:
    eDramaPointState GetState() const;
    void OnPointerClick(const engine::ui::PointerEventData* event);
};

// A random drama placed by the story on a free place of an open area. Template
// "MapObject_DramaPoint_Random".
class MapObject_DramaPoint_Random : public MapObject, public engine::ui::IPointerClickHandler {
public:
    static constexpr const char* TemplateName = "MapObject_DramaPoint_Random";

    DramaPoint_Random_StateContext DramaPoint_Random_StateContext_;

    eDramaPointState State() const { return state_; }
    const ::DramaRandomValueStateData& DramaRandomValueStateData() const { return record_; }

    void SetData(::DramaRandomValueStateData record);
    void SetState(eDramaPointState state);
    void MoveOut();
    engine::Task<void> DoFinishRandomDrama(std::string dialogueID, IIslandStory::ChosenOption data,
                                           bool isRepeatApi);
    void DoFinishRandomDrama_End();

    void OnPointerClick(engine::ui::PointerEventData& event) override;

protected:
    void Update() override;

private:
    ::DramaRandomValueStateData record_;
    // Mirror of the context's state, refreshed by SetState and by Update.
    eDramaPointState state_ = eDramaPointState::None;
    // Handed to MapRequest::Run for the finish request; cleared by SetData and by
    // DoFinishRandomDrama_End.
    bool finishing_ = false;
};
