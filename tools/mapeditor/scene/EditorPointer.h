#pragma once

#include <memory>

// What the editor needs of the pointing device beyond the engine's input: the mouse wheel and keeping
// the cursor inside the window while something is dragged. The desktop installs its window's device;
// without one the wheel never turns and confinement is only remembered.
class IEditorPointerDevice {
public:
    virtual ~IEditorPointerDevice() = default;
    // Wheel notches turned since the last call, up positive.
    virtual float TakeScrollY() = 0;
    virtual void ConfineCursor(bool confined) = 0;
};

class EditorPointer {
public:
    static void Install(std::unique_ptr<IEditorPointerDevice> device);
    static IEditorPointerDevice& Device();
    // The last confinement asked for.
    static bool Confined();
    static void Confine(bool confined);
    // Turns the wheel of the default device (tests): taken by the next frame.
    static void Scroll(float notches);
    static void Reset();
};
