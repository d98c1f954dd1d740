#pragma once

#include "core/base/SingletonReset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/core/ObjectDestroyer.h"
#include "engine/core/SceneManager.h"

// The wake-up rule shared by the component singletons that survive scene loads: the first T to
// wake up becomes the instance and its object is kept across loads; a later T destroys its own
// object. Initialize runs once, on the kept instance. Subclasses override Initialize; one that
// overrides Awake calls this Awake first.
template <typename T>
class PersistentComponentSingleton : public engine::Behaviour {
public:
    // Stores without any lookup; null forgets the instance.
    static void SetInstance(T* instance) {
        RegisterReset();
        instance_ = instance;
    }
    // The stored instance, or null; never creates one.
    static T* ExistingInstance() { return instance_.Get(); }

    // One-time set-up of the kept instance; empty in the base.
    virtual void Initialize() {}
    // Empty; calling it on Instance() forces the instance into existence.
    virtual void Creation() {}

protected:
    void Awake() override {
        RegisterReset();
        T* self = static_cast<T*>(this);
        T* recorded = instance_.Get();
        if (recorded == nullptr) {
            instance_ = self;
            engine::GameObject& root = GetGameObject().Root();
            if (!root.IsPersistent())
                engine::SceneManager::DontDestroyOnLoad(root);
        } else if (recorded != self) {
            engine::Destroy(GetGameObject());
            return;
        }
        if (!initialized_) {
            initialized_ = true;
            Initialize();
        }
    }

    static void RegisterReset() {
        if (resetRegistered_)
            return;
        resetRegistered_ = true;
        SingletonReset::Register([] { instance_.Reset(); });
    }

    static inline engine::ObjRef<T> instance_;

private:
    static inline bool resetRegistered_ = false;
    bool initialized_ = false;
};
