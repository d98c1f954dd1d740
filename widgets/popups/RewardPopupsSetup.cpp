#include "widgets/popups/RewardPopupsSetup.h"

#include "widgets/popups/PopupUI_ItemAward.h"
#include "widgets/popups/PopupUI_ItemInfoState.h"
#include "widgets/popups/PopupUI_ItemNotEnough.h"
#include "widgets/popups/PopupUI_ItemNotEnough_Fake.h"
#include "widgets/popups/PopupUI_MapLevelUp.h"
#include "widgets/popups/PopupUI_Reward.h"
#include "widgets/popups/PopupUI_RewardCharacter.h"
#include "widgets/popups/PopupUI_RewardMissionFinish.h"
#include "widgets/popups/PopupUI_RewardSong.h"
#include "widgets/popups/PopupUI_RewardSongPack.h"

void RewardPopupsSetup::Register() {
    PopupUI_Reward::RegisterTemplate();
    PopupUI_RewardCharacter::RegisterTemplate();
    PopupUI_RewardSong::RegisterTemplate();
    PopupUI_RewardSongPack::RegisterTemplate();
    PopupUI_RewardMissionFinish::RegisterTemplate();
    PopupUI_ItemInfoState::RegisterTemplate();
    PopupUI_ItemNotEnough::RegisterTemplate();
    PopupUI_ItemNotEnough_Fake::RegisterTemplate();
    PopupUI_ItemAward::RegisterTemplate();
    PopupUI_MapLevelUp::RegisterTemplate();
}
