#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace artgen {

enum class AccountIcon { EyeClosed, EyeOpen, BindOff, BindOn, Email, Apple, Guest, Account };

// The pictures of the account screens: a shut and an open eye (the password's visibility), a grey
// empty ring and a green tick (an e-mail bound or not), an envelope, an apple, a guest's silhouette
// with a question mark and a person's bust.
class AccountIconPainter {
public:
    // "ShowPW_Masked", "ShowPW_Visible", "Bind_Off", "Bind_On", "Icon_Email", "Icon_Apple", "Icon_Guest",
    // "Icon_Account"; nothing for other sprites.
    static std::optional<AccountIcon> ForSprite(std::string_view spriteName);
    static void PaintInto(engine::Image& image, int x, int y, int size, AccountIcon icon);
};

}  // namespace artgen
