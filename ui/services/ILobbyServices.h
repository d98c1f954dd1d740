#pragma once

// The per-run services the lobby starts with a signed-in player.
// CharacterStaminaInit: player/ (CharacterStaminaSystem.Init, once per run);
// PlayerMissionInit: missions/ (PlayerMissionManager.Init, every entry);
// ReportProgress_StoryClear: missions/ (SocialManager).
class ILobbyServices {
public:
    virtual ~ILobbyServices() = default;
    virtual void CharacterStaminaInit() = 0;
    virtual void PlayerMissionInit() = 0;
    virtual void ReportProgress_StoryClear() = 0;
};
