#include "widgets/popups/RewardPopupsSetup.h"

#include "widgets/popups/PopupCell.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"
#include "widgets/popups/PopupUI_RewardSong.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"

void RewardPopupsSetup::Register() {
    PopupCell::RegisterTemplates();
    PopupUI_Reward::RegisterTemplate();
    PopupUI_RewardCharacter::RegisterTemplate();
    PopupUI_RewardSong::RegisterTemplate();
    PopupUI_RewardSongPack::RegisterTemplate();
    PopupUI_RewardMissionFinish::RegisterTemplate();
}
