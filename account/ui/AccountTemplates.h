#pragma once

#include "engine/base/Vector2.h"

namespace engine {
class GameObject;
}
class PagePlayerAccount;

// The templates of the account popups and the account screen on the 1920 × 1080 canvas.
class AccountTemplates {
public:
    // Template positions (canvas coordinates, centre origin, y up). Without Sign in with Apple (the
    // desktop) the sign-in popup closes up its row (PopupUI_AccountLogin::Arrange): the guest button
    // stands where the Apple button would, and the scripted runs tap it there.
    struct Spot {
        float x;
        float y;
    };
    static constexpr Spot LoginEmail{0.0f, 170.0f};
    static constexpr Spot LoginRegister{0.0f, 50.0f};
    static constexpr Spot LoginApple{0.0f, -70.0f};
    static constexpr Spot LoginGuest{0.0f, -190.0f};
    static constexpr Spot FormEmail{-40.0f, 200.0f};
    static constexpr Spot FormPassword{-40.0f, 80.0f};
    static constexpr Spot FormPassword2{-40.0f, -40.0f};
    static constexpr Spot FormConfirm{0.0f, -260.0f};

    static void Register();
    // The account page (1560 x 860) at that place of the parent, for the screens that hold it.
    static PagePlayerAccount& AccountPage(engine::GameObject& parent, engine::Vector2 position);
};
