#pragma once

// Fills the service slots the server's rules reach with the game's own rules, through the set-up
// functions the game calls: the save, the player rules, the island base, the missions, the story and
// the songs. brim_devserver calls it once before it takes calls; so does a test that stands for it.
class DevServerServices {
public:
    static void Fill();
};
