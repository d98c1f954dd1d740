#pragma once

namespace engine {

class Collider;

// Behaviours on an object with a collider implement this to hear about trigger overlaps. Each fixed
// step: Enter when two colliders (one a trigger) begin to overlap, Stay while they still do, Exit
// when they part or one of them is disabled or destroyed. `other` is the collider on the other side.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
