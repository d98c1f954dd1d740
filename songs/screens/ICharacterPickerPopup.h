#pragma once

#include <functional>

// The character picker as the song selection opens it (the popup of the character screens implements
// it): `close` runs every time it has hidden, `updateCharacter` after every choice.
class ICharacterPickerPopup {
public:
    virtual ~ICharacterPickerPopup() = default;
    virtual void Show(std::function<void()> close, std::function<void()> updateCharacter) = 0;
};
