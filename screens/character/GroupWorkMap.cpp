#include "screens/character/GroupWorkMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/localization/LocalizationGameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Time.h"
#include "screens/character/CharacterLook.h"
#include "screens/widgets/ScreenLayout.h"

GroupWorkMap& GroupWorkMap::Build(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, {1100.0f, 480.0f});
    auto& map = node.AddComponent<GroupWorkMap>();
    engine::ui::Image& ground =
        L::Framed(node, "ImageMinMap", {0.0f, 0.0f}, {1100.0f, 480.0f}, {0.22f, 0.42f, 0.36f, 1.0f});
    L::Box(ground.GetGameObject(), "ImageSea", {0.0f, -200.0f}, {1090.0f, 70.0f},
           {0.20f, 0.45f, 0.70f, 1.0f});
    engine::GameObject& layer = L::Node(node, "MarkerLayer", {0.0f, 0.0f}, {1000.0f, 400.0f});
    map.MarkerLayer = layer.GetRectTransform();
    for (int i = 0; i < PoolSize - 1; ++i) {
        engine::ui::Image& line =
            L::Box(layer, "MapLine" + std::to_string(i), {0.0f, 0.0f}, {0.0f, 10.0f}, Ahead);
        line.GetGameObject().GetRectTransform()->SetPivot({0.0f, 0.5f});
        line.GetGameObject().SetActive(false);
        map.MapLineList.emplace_back(&line);
    }
    for (int i = 0; i < PoolSize; ++i) {
        engine::ui::Image& point =
            L::Framed(layer, "MapPoint" + std::to_string(i), {0.0f, 0.0f}, {46.0f, 46.0f}, Ahead);
        point.GetGameObject().SetActive(false);
        map.MapPointPool.emplace_back(&point);
    }
    engine::GameObject& head = L::Node(layer, "MapCharacterObj", {0.0f, 0.0f}, {96.0f, 96.0f});
    L::Box(head, "ImageRing", {0.0f, 0.0f}, {96.0f, 96.0f}, L::Title);
    map.ImageMapCharacter =
        &L::Box(head, "ImageMapCharacter", {0.0f, 0.0f}, {86.0f, 86.0f}, {0.3f, 0.34f, 0.42f, 1.0f});
    map.MapCharacterObj = head.GetRectTransform();
    engine::GameObject& timer = L::Node(node, "elementTimeGroup", {420.0f, 190.0f}, {240.0f, 80.0f});
    L::Box(timer, "ImageBack", {0.0f, 0.0f}, {240.0f, 64.0f}, {0.05f, 0.07f, 0.11f, 0.85f});
    engine::ui::Image& clock = L::Box(timer, "ImageClock", {-90.0f, 0.0f}, {48.0f, 48.0f}, L::Title);
    L::AtlasSprite(clock, "ScreenAtlas", "Icon_Clock");
    engine::ui::Text& time = L::Label(timer, "TextTime", {25.0f, 0.0f}, {170.0f, 56.0f}, 36, L::Title);
    map.elementTime = &time.GetGameObject().AddComponent<::ElementTime>();
    map.elementTime->TextTime = &time;
    map.TextTimerAdd =
        &L::Label(timer, "TextTimerAdd", {25.0f, 60.0f}, {200.0f, 44.0f}, 32, {1.0f, 0.5f, 0.4f, 1.0f});
    return map;
}

int GroupWorkMap::PointCount() const {
    return std::max(1, static_cast<int>(data_.HuntPoint.size()));
}

void GroupWorkMap::Init() {
    for (auto& point : MapPointPool)
        if (point)
            point->GetGameObject().SetActive(false);
    for (auto& line : MapLineList)
        if (line)
            line->GetGameObject().SetActive(false);
    walking_ = false;
}

void GroupWorkMap::SetData(const MissionProgressLocalData& data) {
    data_ = data;
    path_ = MiniMapLayout::PointPosSet(PointCount(), data.MapPathID, MapSize);
    clearPointPos_ = MiniMapLayout::ClearPointPos(data.WorkRate, PointCount());
    engine::Log::Message("ClearPointPos: " + std::to_string(clearPointPos_));
    CharacterLook::LoadHead(ImageMapCharacter, data.CharID);
    Redraw();
    PlaceHead(data.WorkRate);
    if (elementTime)
        elementTime->SetData(data.WorkNeedTime);
    if (TextTimerAdd)
        TextTimerAdd->SetText("");
}

void GroupWorkMap::Redraw() {
    Init();
    const size_t positions = path_.PointPos.size();
    for (size_t i = 0; i < positions; ++i) {
        if (i >= MapPointPool.size() || !MapPointPool[i])
            continue;
        engine::ui::Image& point = *MapPointPool[i];
        point.GetGameObject().GetRectTransform()->SetAnchoredPosition(path_.PointPos[i]);
        const int state = MiniMapLayout::MarkerState(static_cast<int>(i), clearPointPos_);
        point.SetColor(state == 1 ? Passed : state == 0 ? Next : Ahead);
        point.GetGameObject().SetActive(true);
    }
    for (size_t i = 0; i + 1 < positions; ++i) {
        if (i >= MapLineList.size() || !MapLineList[i])
            continue;
        engine::ui::Image& line = *MapLineList[i];
        const engine::Vector2 a = path_.PointPos[i];
        const engine::Vector2 b = path_.PointPos[i + 1];
        engine::RectTransform* rect = line.GetGameObject().GetRectTransform();
        rect->SetAnchoredPosition(a);
        rect->SetSizeDelta({MiniMapLayout::LineLength(a, b), 10.0f});
        line.GetGameObject().GetTransform().SetLocalRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, MiniMapLayout::LineAngle(a, b)));
        line.SetColor(static_cast<int>(i) < clearPointPos_ ? engine::Color::White()
                                                           : engine::Color{0.5f, 0.5f, 0.5f, 0.5f});
        line.GetGameObject().SetActive(true);
    }
    // The head goes over the markers.
    if (MapCharacterObj)
        MapCharacterObj->GetGameObject().GetTransform().SetAsLastSibling();
}

engine::Vector2 GroupWorkMap::PositionAt(float rate) const {
    if (path_.PointPos.empty())
        return {0.0f, 0.0f};
    const int segments = static_cast<int>(path_.PointPos.size()) - 1;
    if (segments <= 0)
        return path_.PointPos.front();
    const float along = std::clamp(rate, 0.0f, 1.0f) * static_cast<float>(segments);
    const int k = std::min(static_cast<int>(along), segments - 1);
    const float t = along - static_cast<float>(k);
    const engine::Vector2 a = path_.PointPos[k];
    const engine::Vector2 b = path_.PointPos[k + 1];
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

void GroupWorkMap::PlaceHead(float rate) {
    shownRate_ = rate;
    if (MapCharacterObj)
        MapCharacterObj->SetAnchoredPosition(PositionAt(rate));
}

void GroupWorkMap::MissionUIProgressAction() {
    if (TextTimerAdd)
        TextTimerAdd->SetText("-" + LocalizationGameManager::GetTimeFormat(std::max(0, data_.SubSec)));
    if (elementTime)
        elementTime->SetData(data_.PreWorkNeedTime);
}

void GroupWorkMap::ShowAction(std::function<void()> done) {
    walkFrom_ = data_.WorkRate;
    walkTo_ = data_.PreWorkRate;
    // One second a stretch between two points.
    walkSeconds_ = std::max(0.3f, std::abs(walkTo_ - walkFrom_) * static_cast<float>(PointCount()));
    walked_ = 0.0f;
    walkDone_ = std::move(done);
    walking_ = true;
}

void GroupWorkMap::Update() {
    if (!walking_)
        return;
    walked_ += engine::Time::DeltaTime();
    const float t = std::min(1.0f, walked_ / walkSeconds_);
    PlaceHead(walkFrom_ + (walkTo_ - walkFrom_) * t);
    if (t < 1.0f)
        return;
    walking_ = false;
    clearPointPos_ = MiniMapLayout::ClearPointPos(walkTo_, PointCount());
    Redraw();
    if (std::function<void()> done = std::exchange(walkDone_, nullptr))
        done();
}
