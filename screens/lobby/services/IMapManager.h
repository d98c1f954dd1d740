#pragma once

// The island being played (0-based), as the lobby sets it before entering an island.
// Implemented over player/ (MapManager) by PlayerLobbyBindings; registered in LobbyScreenServices.
class IMapManager {
public:
    virtual ~IMapManager() = default;
    virtual int NowMapID() = 0;
    virtual void SetNowMapID(int mapID) = 0;
};
