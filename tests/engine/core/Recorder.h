#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::testing_support {

// A behaviour that writes "<label>.<Call>" for each lifecycle call into a shared list (FixedUpdate only
// when asked, since how many steps a frame gets depends on its length).
class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& calls, std::string label, bool noteFixedUpdate = false)
        : calls_(calls), label_(std::move(label)), noteFixedUpdate_(noteFixedUpdate) {}

    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (noteFixedUpdate_)
            Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* call) { calls_.push_back(label_ + "." + call); }

    std::vector<std::string>& calls_;
    std::string label_;
    bool noteFixedUpdate_;
};

}  // namespace engine::testing_support
