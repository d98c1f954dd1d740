#pragma once

#include "tools/mapeditor/scene/EditorPointer.h"

struct SDL_Window;

// The window's wheel (collected as SDL reports it) and cursor confinement to the window.
class SdlEditorPointer : public IEditorPointerDevice {
public:
    explicit SdlEditorPointer(SDL_Window* window);
    ~SdlEditorPointer() override;
    SdlEditorPointer(const SdlEditorPointer&) = delete;
    SdlEditorPointer& operator=(const SdlEditorPointer&) = delete;

    float TakeScrollY() override;
    void ConfineCursor(bool confined) override;

private:
    static int Watch(void* self, union SDL_Event* event);

    SDL_Window* window_;
    float scroll_ = 0.0f;
};
