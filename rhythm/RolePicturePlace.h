#pragma once

#include <optional>

#include "core/settings/SystemSetting.h"

// Where the character picture of a show note stands on a screen of each shape: its height and its
// square size (none for an unknown shape, where the picture keeps its own). It faces the middle, so a
// picture on the right half is mirrored.
struct RolePicturePlace {
    float y = 0.0f;
    float size = 0.0f;

    static constexpr std::optional<RolePicturePlace> For(SystemSetting::screenRatioType ratio) {
        using Ratio = SystemSetting::screenRatioType;
        switch (ratio) {
            case Ratio::W16H8:
            case Ratio::W16H9:
                return RolePicturePlace{-25.0f, 100.0f};
            case Ratio::W16H10:
                return RolePicturePlace{-29.0f, 105.0f};
            case Ratio::W3H2:
                return RolePicturePlace{-35.0f, 110.0f};
            case Ratio::W4H3:
                return RolePicturePlace{-35.0f, 120.0f};
            case Ratio::Null:
                break;
        }
        return std::nullopt;
    }
    // The x scale of a picture at x.
    static constexpr float FacingScale(float x) { return x > 0.0f ? -1.0f : 1.0f; }
};
