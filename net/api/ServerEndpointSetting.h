#pragma once

#include <optional>
#include <string>

#include "core/base/SettingAssetSingleton.h"
#include "core/settings/BaseSetting.h"
#include "engine/text/JsonField.h"

// The game server's endpoints ("SettingFile/ServerEndpointSetting"): one per server path. An endpoint
// is a host, a port and whether the connection is TLS; a plain connection is made to loopback hosts
// only (an endpoint that asks for one elsewhere gives channels whose calls fail).
class ServerEndpointSetting : public SettingAssetSingleton<ServerEndpointSetting> {
public:
    struct Endpoint {
        std::string host;
        int port = 443;
        bool tls = true;
        BRIM_JSON_FIELDS(Endpoint, host, port, tls)

        // "https://host" or "http://host": the base address the service clients append ":port" to.
        std::string BaseAddress() const { return (tls ? "https://" : "http://") + host; }
    };

    Endpoint release1;
    Endpoint release2;

    BRIM_JSON_FIELDS(ServerEndpointSetting, release1, release2)

    // The endpoint of a server path: release2 for `release2`, release1 for any other value.
    const Endpoint& For(BaseSetting::eServerPath path) const {
        return path == BaseSetting::eServerPath::release2 ? release2 : release1;
    }

    // An endpoint that replaces both (a development server named at start-up); nothing puts the
    // asset's endpoints back.
    static void SetOverride(std::optional<Endpoint> endpoint);
    static const std::optional<Endpoint>& Override();
};
