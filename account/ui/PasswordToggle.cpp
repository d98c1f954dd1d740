/*
 * Derives the input's content type and the toggle's sprite index from one flag; either object may
 * be null.
 */
#include "account/ui/PasswordToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

void PasswordToggle::Apply(engine::ui::InputField* input, engine::ui::Image* image,
                           const AccountArt::SpritePair& sprites, bool visible) {
    using Type = engine::ui::InputField::ContentType;
    if (input != nullptr)
        input->SetContentType(visible ? Type::Standard : Type::Password);
    // Without a loaded sprite the image keeps the one it has.
    if (image != nullptr && sprites[visible ? 1 : 0])
        image->SetSprite(sprites[visible ? 1 : 0]);
}
