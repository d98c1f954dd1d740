#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Task.h"
#include "tests/core/settings/SettingsTestFixture.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/screens/MainUIBase.h"
#include "ui/screens/MainView.h"
#include "ui/station/UIStation.h"
#include "ui/station/UiRoot.h"

// Test popups: count what the station and the queue hand them.
class TestPopup : public PopupUIBase {
public:
    int inits = 0;
    int escapes = 0;
    int lineEvents = 0;
    std::vector<std::any> lineValues;

    engine::Task<void> Init(UIStation& station) override {
        ++inits;
        co_await PopupUIBase::Init(station);
    }
    void EscapeDo() override { ++escapes; }
    // A queued popup shows itself when its turn comes.
    void LineEvent(const std::vector<std::any>& values) override {
        ++lineEvents;
        lineValues = values;
        Show();
    }
};
class PopupUI_StationA : public TestPopup {};
class PopupUI_StationB : public TestPopup {};
class PopupUI_StationC : public TestPopup {};
// Its Init takes a frame, so two first requests overlap.
class PopupUI_StationSlow : public TestPopup {
public:
    engine::Task<void> Init(UIStation& station) override;
};
// Registered without its component.
class PopupUI_StationBare : public TestPopup {};
// Registered without the "PopupGroup" child.
class PopupUI_StationNoGroup : public TestPopup {};

class MainUI_StationScreen : public MainUIBase {
public:
    int initSets = 0;
    int escapes = 0;
    bool fullScreen = false;
    bool IsFullScreenUI() const override { return fullScreen; }
    void InitSet() override { ++initSets; }
    void EscapeDo() override { ++escapes; }
};
class MainUI_StationOther : public MainUI_StationScreen {};
class MainUI_StationView : public MainView {
public:
    int escapes = 0;
    void InitSet() override;
    void EscapeDo() override { ++escapes; }
};

// A headless engine with the content folder; BuildRoot builds and starts the UI root.
class UiRootFixture : public SettingsTestFixture {
protected:
    void BuildRoot() {
        station_ = &UiRoot::Build();
        StepFrame();
    }

    UIStation& Station() { return *station_; }

    // Steps frames until the task finished; fails the test when it does not within a second.
    template <typename T>
    T Await(engine::Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); }, 60);
        EXPECT_TRUE(task.IsCompleted());
        if (!task.IsCompleted())
            throw std::runtime_error("the task did not finish");
        return task.Result();
    }
    template <typename T>
    T* Popup() {
        auto task = station_->CallPopup<T>();
        return Await(task);
    }

private:
    UIStation* station_ = nullptr;
};

// The UI root built and started, with the test templates.
class StationFixture : public UiRootFixture {
protected:
    void SetUp() override;

    template <typename T>
    T* Screen() {
        auto task = Station().CallMainUI<T>();
        return Await(task);
    }
    // A popup shown and through its opening.
    template <typename T>
    T* Shown() {
        T* popup = Popup<T>();
        popup->Show();
        StepSeconds(0.3);
        return popup;
    }
};
