#pragma once

namespace Service {

// Marks the clients of the game server's services.
class IBRIMService {
public:
    virtual ~IBRIMService() = default;
};

}  // namespace Service
