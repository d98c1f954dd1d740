#pragma once

// Marker of every owner of a state machine (a screen, a popup, a map object, a camera manager,
// the title scene).
class IStateObject {
public:
    virtual ~IStateObject() = default;

protected:
    IStateObject() = default;
    IStateObject(const IStateObject&) = default;
    IStateObject& operator=(const IStateObject&) = default;
};
