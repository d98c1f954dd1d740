#pragma once

#include "data/map/eCharacterAttributeType.h"

struct SearchPointData;

// The song challenge of a search point for a working character: the one or two attribute conditions
// after the character's effects, the character's values, and the chance of success that the gauge,
// the fast pass and the hard-challenge warning follow.
class ChallengeOdds {
public:
    struct Conditions {
        int TypeA = 0;
        int TypeB = 0;
        int CondA = 0;
        int CondB = 0;
        int ValueA = 0;
        int ValueB = 0;
        int Rare = 0;
    };

    // The point's conditions lowered by the character's prop, equipment and festival, a mission's
    // last point raised to `adjust` (when above 10; B to 70 % of it when B is above 10), and the
    // character's values with every start effect of its work.
    static Conditions Math(const SearchPointData& point, int charID, int adjust);
    // The missions' chance of success of those conditions and values.
    static float CheckAbilityRate(int condA, int condB, int valueA, int valueB, int rare);
    // The gauge's tick i for a condition: trunc((i + 1) x 0.5 x cond + rare x 0.1 x cond).
    static int Tick(int index, int cond, int rare);
    // The head's x on a gauge of that half width.
    static float HeadX(float rate, float halfWidth = 200.0f);
    static bool FastPass(float rate) { return rate >= 1.0f; }
    // The special challenge of the character's work offers its fast pass (its success is certain); the
    // server takes such a clear without a song. Reads the live save.
    static bool SPFastPass(int charID);
    // The same for the point a progress work (mission point, task, festival) stands at, its last point
    // raised by the mission's attribute as the challenge panel raises it.
    static bool ProgressFastPass(int charID);
    // A progress work whose every point is cleared and whose last point offered the fast pass: the
    // progress popup's last fast pass closes such a work with no song.
    static bool ClearedByLastFastPass(int charID);
    static bool HardTip(float rate) { return rate < 0.25f; }
};
