#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"

namespace engine {
class Sprite;
}

// The account screens' sprites ("AccountAtlas" of the sprite-atlas group).
class AccountArt {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    using SpritePair = std::array<SpritePtr, 2>;

    static constexpr const char* Atlas = "AccountAtlas";
    // SpriteShowPW: index 0 masked, 1 visible.
    static constexpr const char* ShowPasswordMasked = "ShowPW_Masked";
    static constexpr const char* ShowPasswordVisible = "ShowPW_Visible";
    // SpritesBindState: index 0 not bound, 1 bound.
    static constexpr const char* BindOff = "Bind_Off";
    static constexpr const char* BindOn = "Bind_On";
    static constexpr const char* IconEmail = "Icon_Email";
    static constexpr const char* IconApple = "Icon_Apple";
    static constexpr const char* IconGuest = "Icon_Guest";
    static constexpr const char* IconAccount = "Icon_Account";

    // The two sprites; a missing one is null (logged).
    static engine::Task<SpritePair> LoadPair(std::string first, std::string second);
};
