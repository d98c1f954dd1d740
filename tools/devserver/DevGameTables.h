#pragma once

#include <string>

// The game's own data the development server's rules check requests against: the data tables and
// the song catalogue, read from the resources root (the game's content folder).
class DevGameTables {
public:
    // True when both loaded; false with `error` set otherwise (the calls that need them are refused).
    static bool Load(std::string* error);
};
