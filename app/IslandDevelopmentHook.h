#pragma once

#include <string_view>

namespace brim {

// The development hook of input scripts for the island: the lobby's island entry without its sign-in
// gate (headless runs have nobody signed in), preparations no screen gives (items, pieces, a ready
// building, the main-story step, the point refresh, the special point's show roll), questions about the
// island's records for the scripts' checks, and the commands older scripts use in place of the island's
// taps (works started, popups opened, dialogues played). Commands (each logged with its outcome):
//   island enter <map>                          the lobby's island entry without its sign-in gate
//   island progress <n>                         the player's main-story step
//   island explore <map> <area> <character>     the area manager's exploration
//   island upgrade <map> <building> <character> the building manager's repair or upgrade
//   island push <character>                     the last play's push of the character's work
//   island finish <character>                   the character's finished work paid out by its song
//   island mission <map> <character>            the island's first mission point (rolled when none is
//                                               open) with its challenge set up for the next play
//   island mission-popup <map>                  the start popup of the island's first mission point
//   island challenge-push <character>           the last play judged by the challenge, pushed to the work
//   island dialogue <id>                        plays a story dialogue as the island plays its points
//   island review <id>                          replays a dialogue as the story review does
//   island open <map> <building>                the building's popup, as a tap on the building opens it
//   island refresh                              the point refresh an island's entry runs (when due)
//   island give <map> <item> <count>            items added to the island (or the account)
//   island ready <map> <building>               the building's area open and the building repaired
//   island sheet <map> <area>                   the area's exploration sheet (as the area's tap opens it)
//   island characters                           the character sheet of the current island
//   island workstate                            the work overview of the current island
//   island piece <map> <item> <quality>         a new piece of equipment in the island's storage
//   island sp-roll <n>                          every later show roll of a work's special point gives n
//   island unopened <template> [<numbers>]      a screen or popup no flow of the game opens, shown for a
//                                               script's layout check: PopupUI_LookoutAddManpower,
//                                               PopupUI_BuildingKitchenPlus <map> <building>,
//                                               MainUI_Account <page>, MainUI_Menu, MainUI_Scene or
//                                               MainUI_StorageItemAdd
// Questions:
//   island area <map> <area> <state>            Lock, ReadyExplore, Exploring, FinishExplore or Unlock
//   island building <map> <building> level <n>  the building stands idle at that level
//   island finished <character>                 the character's work is over
//   island mission-step <character>             the character's mission passed a point or was decided
//   island sp-decided <character>             the special point of the character's work was decided
//   island work <character> <kind>              None, AreaExplore, BuildingUpgrade, MissionPoint or
//                                               Festival
//   island counter <condition> <sub> <n>        the player-mission counter holds at least n
//   island items <map> <item> <count>           the island (or the account) holds at least that many
//   island job <map> <building> <empty|running> the workplace's job slot
//   island products <map> <building> <finished|queued> <n>  the production queue's products
//   island exp <map> <n>                        the island's experience is at least n
//   island points <map> <n>                     the island holds at least n mission points
//   island reward-closed                        no work-finish reward popup is shown
//   island reward-played                        the work-finish reward popup is shown with every phase
//                                               played (its experience walked, its rewards in)
//   island message-closed                       no message popup is shown
//   island popup-closed <popup>                 no popup of that name is shown
//   island signed-out                           nobody is signed in (an account deleted or signed out)
//   island clipboard-id                         the device's clipboard holds the player id the account
//                                               page shows (the save's, else the account's)
//   island dialogue <id>                        the dialogue popup shows that dialogue and takes input
//   island dialogue-closed                      no dialogue popup is on screen
//   island calls-answered                       no game-server call is in flight, no story reward is on
//                                               its way to its popup and no popup is opening or closing:
//                                               what is on screen stays until the player acts
//   island settled                              calls-answered, and no story reward is shown or waits
//   island step <map> <n>                       the island's main-story step is n
//   island level <character> <level>            the character is at that level or above
//   island worn <character> <map>               the character wears a piece on the island
//   island progress-of <character>              the work progress of that character is shown and the
//                                               work overview is not
//   island zoomed-in                            the island camera is nearer than its widest view
// Unknown commands and malformed lines are refused.
class IslandDevelopmentHook {
public:
    static bool Run(std::string_view command);
    static bool Holds(std::string_view question);
};

}  // namespace brim
