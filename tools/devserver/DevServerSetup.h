#pragma once

#include <string>
#include <vector>

// The development server's composition: the slots its rules reach are filled with the game's own
// rules through the subsystems' set-up functions, the same ones the game calls (player, island base,
// missions, story). Used by brim_devserver's main and by every test that stands for the server.
class DevServerSetup {
public:
    // Fills the slots; the names of the slots the rules reach that are still empty (none when every
    // one holds a rule). The server does not start while one is.
    static std::vector<std::string> Register();
    // The slots the rules reach that are empty now.
    static std::vector<std::string> StandIns();
};
