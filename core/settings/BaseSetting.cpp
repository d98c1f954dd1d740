/*
 * Formats the build's version for display and compares it with the versions in the remote
 * configuration. The gate applies the minimum first and the ban second, and both must pass.
 */
#include "core/settings/BaseSetting.h"

#include <array>
#include <charconv>

#include "engine/base/Platform.h"

namespace {

// std::to_chars ignores the locale, so the decimal separator is a point on every device.
std::string OneDecimal(float value) {
    std::array<char, 64> buffer{};
    auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    // The longest finite float takes 42 characters in this format, so the 64-character buffer is
    // large enough.
    if (error != std::errc())
        return "0.0";
    return std::string(buffer.data(), end);
}

}  // namespace

std::string BaseSetting::VerString() const {
    std::string label = "Ver " + OneDecimal(_appVer.Ver) + "." + std::to_string(_appVer.MinVer) + "f" +
                        std::to_string(_appVer.Fix);
    if (!useServerAPI)
        label += "R";
    switch (engine::Platform::Kind()) {
        case engine::PlatformKind::Android:
            label += "_And";
            break;
        case engine::PlatformKind::IPhone:
            label += "_iOS";
            break;
        case engine::PlatformKind::Desktop:
            break;
    }
    return label;
}

BaseSetting::eServerPath BaseSetting::ServerPath() const {
    return serverPath == eServerPath::test ? eServerPath::release1 : serverPath;
}

bool BaseSetting::CkeckVer(const RemoteConfigDate* data) const {
    if (data == nullptr)
        return true;
    if (!CkeckVer(data->Ver, data->MinVer, data->Fix))
        return false;
    return CkeckVerBan(data->BanVer, data->BanMinVer, data->BanFix);
}

// Compares part by part, a later part counting only when the earlier ones are equal. For a build
// 1.2, 3, 4 the minimum 1.2, 3, 5 fails on the fix number, while 1.1, 9, 9 passes on Ver alone.
bool BaseSetting::CkeckVer(float ver, int minver, int fix) const {
    if (ver > _appVer.Ver)
        return false;
    if (ver == _appVer.Ver) {
        if (minver > _appVer.MinVer)
            return false;
        if (minver == _appVer.MinVer && fix > _appVer.Fix)
            return false;
    }
    return true;
}

bool BaseSetting::CkeckVerBan(float ver, int minver, int fix) const {
    // The ban hits one exact version: with 1.2, 3, 4 banned, a build 1.2, 3, 5 still passes.
    return !(ver == _appVer.Ver && minver == _appVer.MinVer && fix == _appVer.Fix);
}
