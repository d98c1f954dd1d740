/*
 * Sums wheel movement from an SDL event watch and hands the total over once, resetting it to zero.
 * SDL holds this object's address, so the destructor must remove the watch.
 */
#include "tools/mapeditor/app/SdlEditorPointer.h"

#include <SDL.h>

#include <utility>

SdlEditorPointer::SdlEditorPointer(SDL_Window* window) : window_(window) {
    SDL_AddEventWatch(&SdlEditorPointer::Watch, this);
}

SdlEditorPointer::~SdlEditorPointer() {
    SDL_DelEventWatch(&SdlEditorPointer::Watch, this);
    ConfineCursor(false);
}

int SdlEditorPointer::Watch(void* self, SDL_Event* event) {
    if (event->type == SDL_MOUSEWHEEL) {
        auto* pointer = static_cast<SdlEditorPointer*>(self);
        // Whole steps serve when the precise amount is zero. A flipped wheel is negated: 1.5 adds
        // -1.5.
        const float y =
            event->wheel.preciseY != 0.0f ? event->wheel.preciseY : static_cast<float>(event->wheel.y);
        pointer->scroll_ += event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y;
    }
    return 0;
}

float SdlEditorPointer::TakeScrollY() {
    return std::exchange(scroll_, 0.0f);
}

void SdlEditorPointer::ConfineCursor(bool confined) {
    if (window_ != nullptr)
        SDL_SetWindowGrab(window_, confined ? SDL_TRUE : SDL_FALSE);
}
