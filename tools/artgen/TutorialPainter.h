#pragma once

#include <vector>

#include "tools/artgen/PortraitPainter.h"

namespace artgen {

// The pages of the game tutorial (tutorial 100, "T100_1" … "T100_6"), drawn as what they teach: word
// notes along the lyric path with their approach rings and a finger tapping the first one; falling notes
// coming down the lanes to the golden judgement line under a finger; the timing windows, a band of
// grades widening from Perfect+ at the beat out to a miss; a hold note's ring filling under a finger
// beside a falling hold's bar; an arrow note flicked the way it points; and drag notes slid through.
class TutorialPainter {
public:
    static constexpr int GameTutorial = 100;
    static constexpr int Pages = 6;
    static std::vector<PortraitPicture> Paint();
};

}  // namespace artgen
