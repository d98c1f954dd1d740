#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "island/map/markers/MapObject_Marker.h"
#include "player/countdown/CDSystem_HuntAreaWork.h"

class GameElementTime;

// A hunting area of the layout: a permanent marker whose Working state counts to the hunt's end and
// whose collect returns it to Idle. Template "MapObject_HuntArea".
class MapObject_HuntArea : public MapObject_Marker {
public:
    static constexpr const char* TemplateName = "MapObject_HuntArea";

    std::vector<std::shared_ptr<const engine::Sprite>> AreaSprites;
    engine::ObjRef<::GameElementTime> GameElementTime;

    ::CDSystem_HuntAreaWork& CDSystem_HuntAreaWork() { return cDSystem_HuntAreaWork_; }

    engine::Task<void> SetData(::HuntAreaSetting setting);
    void GetMissionValueStateData() override;
    void OnAreaUnlock(int mapID, int areaID);

    void OnCDStateChange(CDSystem& cd);
    void OnCDTimeChange(CDSystem& cd);
    void OnCDFinish(CDSystem& cd);

    engine::Task<void> OpenStartPopup() override;
    std::function<void()> FastPassAction() override;
    engine::Task<ServerAPIResult> FinishCall(bool isRepeatApi) override;
    void AfterCollect(bool cleared) override;
    const char* Template() const override { return TemplateName; }

protected:
    void OnSessionEnd() override;

private:
    // What the countdown asks of its owner, handed on to the marker.
    class CountdownOwner final : public IMapObject_Mission {
    public:
        explicit CountdownOwner(MapObject_HuntArea& marker) : marker_(&marker) {}
        ::MissionValueStateData& GetMissionValueStateData() override { return marker_->record_; }
        void OnCDStateChange(CDSystem& cd) override { marker_->OnCDStateChange(cd); }
        void OnCDTimeChange(CDSystem& cd) override { marker_->OnCDTimeChange(cd); }
        void OnCDFinish(CDSystem& cd) override { marker_->OnCDFinish(cd); }

    private:
        MapObject_HuntArea* marker_;
    };

    CountdownOwner countdownOwner_{*this};
    ::CDSystem_HuntAreaWork cDSystem_HuntAreaWork_;
};
