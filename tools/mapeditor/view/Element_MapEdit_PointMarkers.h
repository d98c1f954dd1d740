#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/mapeditor/view/MapEditMarker.h"

// The shared shape of the three point markers: a picture, a selection frame shown while selected
// and the point's id.
template <typename Record>
class PointMarker : public MapEditMarkerOf<Record> {
public:
    engine::ObjRef<engine::ui::Image> ImageType;
    engine::ObjRef<engine::GameObject> SelectFrame;
    engine::ObjRef<engine::ui::Text> TextID;

    void DataChange() override {
        const Record* record = this->Setting();
        if (record == nullptr)
            return;
        this->RectTransformThis().SetAnchoredPosition(MapEditMarker::WorldToCanvas(record->Pos));
        if (TextID)
            TextID->SetText(std::to_string(this->ID));
        Draw(*record);
    }

protected:
    // What the kind adds to the common redraw.
    virtual void Draw(const Record& record) = 0;
    void ApplySelectLook(bool select) override {
        if (engine::GameObject* frame = SelectFrame.Get())
            frame->SetActive(select);
    }
};

// An area point: the picture of its type (a mission flag or a random-story scroll); the selected
// one is drawn above the other area points.
class Element_MapEdit_AreaPoint : public PointMarker<AreaPointSetting> {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_AreaPoint";
    // The picture names by eAreaPointType value.
    std::array<std::string, 2> SpritesType{"AreaPoint_0", "AreaPoint_1"};

    static void RegisterTemplate();

protected:
    void Draw(const AreaPointSetting& record) override;
    void ApplySelectLook(bool select) override;
};

// A story point: a speech bubble with its dialogue id.
class Element_MapEdit_DramaPoint : public PointMarker<DramaPointSetting> {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_DramaPoint";
    engine::ObjRef<engine::ui::Text> TextDailogue;

    static void RegisterTemplate();

protected:
    void Draw(const DramaPointSetting& record) override;
};

// A game-task point: a clipboard with its game task's id.
class Element_MapEdit_GameTaskPoint : public PointMarker<GameTaskPointSetting> {
public:
    static constexpr const char* TemplateName = "Element_MapEdit_GameTaskPoint";
    engine::ObjRef<engine::ui::Text> TextGameTaskID;

    static void RegisterTemplate();

protected:
    void Draw(const GameTaskPointSetting& record) override;
};
