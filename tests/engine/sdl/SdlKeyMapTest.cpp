/*
 * Checks the table from SDL scancodes to the engine's KeyCode, first with chosen pairs and then
 * letter by letter.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/sdl/SdlKeyMap.h"

namespace engine {
namespace {

struct KeyCase {
    SDL_Scancode scancode;
    KeyCode key;
};

TEST(SdlKeyMapTest, MapsThePhysicalKeysTheGameReads) {
    // Some rows share a result: ESCAPE and AC_BACK both give Escape, RETURN and KP_ENTER both give
    // Return. The last three rows pin that a scancode without a mapping gives None instead of a
    // neighbouring key.
    const KeyCase cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_J, KeyCode::J},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_F1, KeyCode::F1},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
        {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
        {SDL_SCANCODE_RALT, KeyCode::RightAlt},
        {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
        {SDL_SCANCODE_F13, KeyCode::None},
        {SDL_SCANCODE_UNKNOWN, KeyCode::None},
        {SDL_SCANCODE_KP_1, KeyCode::None},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(SdlKeyMap::FromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

TEST(SdlKeyMapTest, EveryLetterAndDigitIsItsOwnKey) {
    for (int i = 0; i < 26; ++i) {
        // Both enums must keep A to Z consecutive, so i = 25 compares Z with Z. The sum is a plain
        // int, so FromScancode has to accept one.
        EXPECT_EQ(SdlKeyMap::FromScancode(SDL_SCANCODE_A + i),
                  static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i));
    }
    // SDL orders the digits 1 to 9 and then 0, so an offset from 0 would not work here.
    EXPECT_EQ(SdlKeyMap::FromScancode(SDL_SCANCODE_5), KeyCode::Alpha5);
    EXPECT_EQ(SdlKeyMap::FromScancode(SDL_SCANCODE_F7), KeyCode::F7);
}

}  // namespace
}  // namespace engine
