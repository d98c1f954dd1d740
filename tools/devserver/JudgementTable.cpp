/*
 * Holds a fixed table that maps a "Service/Method" path to the part of the handler that answers
 * it, along with two texts on what is read and what is taken. A caller looks a path up with Find,
 * gets a pointer to the row or null, and can then use the row's answerer and ask Changes whether
 * the method alters stored state. All builds the table on first use and both functions share that
 * one copy, so rows and pointers to them stay valid until the program ends. Of the two texts only
 * `takes` influences a result here, through Changes; `reads` is purely descriptive.
 */
#include "tools/devserver/JudgementTable.h"

#include <algorithm>

// Derived from the text of `takes` instead of a flag of its own, so wording decides the answer.
// SyncActivityTaskTable carries the ReadOnly text and gives false; SetNickName takes "a nickname
// of at most 256 bytes" and gives true.
bool MethodJudgement::Changes() const {
    // string_view compares characters, not addresses, so the match must be exact: a row worded
    // "nothing: read-only" would count as changing. DailyMusicCoinLevelUp, whose text begins
    // "nothing but the call", rightly counts as changing for the same reason. What `reads` says
    // plays no part: SetNickName reads "nothing" and still changes state.
    return takes != JudgementTable::ReadOnly;
}

// The table is a function-local static: it is built on the first call, the language makes that
// first build safe when several threads arrive together, and later calls return the same vector.
// Callers get a const reference, so they cannot add or alter rows while others hold pointers into
// them. Being built on demand, it is also ready for code that runs during static initialisation.
const std::vector<MethodJudgement>& JudgementTable::All() {
    using A = Answerer;
    // Short name for the marker that Changes looks for. Rows that change nothing should use it
    // instead of spelling the text out, since a typing slip in a copy would quietly turn a
    // read-only method into a changing one. Five rows use it: CreateUserAsync,
    // FetchAllSaveDataAsync, UseRewardCode, AsnycRecord and SyncActivityTaskTable.
    constexpr std::string_view R = ReadOnly;
    // Fields are given by position: path, answerer, reads, takes. The last two have the same type,
    // so swapping them compiles and makes Changes test the wrong text. Neighbouring literals join
    // with nothing between them, so each wrapped piece needs its own space at the break. A comma
    // lost between `reads` and `takes` also compiles: the two merge into `reads`, `takes` stays
    // empty, and the row counts as changing. The members are string_views that own nothing, so
    // rows must be made of literals, not of temporary strings.
    static const std::vector<MethodJudgement> rows = {
        // Account, achievements, activity tasks.
        {"IAccountServiceApi/DeleteUser", A::DeleteUser, "the caller's state",
         "a user id: only the caller's own; its state, song records and replies go"},
        {"IAchievementServiceApi/GetReward", A::Missions,
         "the achievement's counter and reward state, the music coins held",
         "an achievement id: a row of the table whose counter reached its target, not taken, the coins with "
         "room"},
        {"IAchievementServiceApi/GetReward_Singer", A::Missions,
         "the kept song records (the counters counted again over the charts shown), the reward state",
         "an achievement id as GetReward; the device's progress is read and never taken"},
        {"IActivityTaskServiceApi/DoActivityTask", A::Missions,
         "the task's record, the character, its stamina, the prop and the storage",
         "island, task, character, prop and songs: a usable task of that island not completed, the character "
         "owned and free, its stamina and the prop held, no more songs than points"},
        {"IActivityTaskServiceApi/FinishActivityTask", A::Missions, "the task's record and its worker's work",
         "island and task: an attempt that ended; pays the points passed and the extra reward of a clear"},
        {"IActivityTaskServiceApi/FinishActivityTask_Song", A::Missions,
         "the character's task and its cleared points, decided by the pushes the server took",
         "character and clear flag: a cleared close needs the task decided cleared; otherwise the close is a "
         "give-up and pays what the record holds"},
        // Area exploration.
        {"IAreaServiceApi/DoAreaExplore", A::Island,
         "the area, the character, its stamina, materials and prop",
         "island, area, character and prop: a ready area of the layout, the character owned and free, the "
         "start's cost held"},
        {"IAreaServiceApi/CheckExploreFinish", A::Island, "the area's end time on the server's clock",
         "island and area: marks the exploration finished only once its end has come"},
        {"IAreaServiceApi/FinishExplore", A::Island, "the area, its explorer's work and mission",
         "island and area: an exploration whose end has come"},
        {"IAreaServiceApi/SkipExplore", A::Island,
         "the exploration, the latest play told of and the play the last push took",
         "character and seconds: at most the push of one song, on a play told of since the work began that "
         "no push took"},
        {"IAreaServiceApi/FinishExplore_Song", A::Island, "the exploration and the latest play told of",
         "character: an exploration whose end has come, after a play told of since it began"},
        // Island base.
        {"IBaseServiceApi/DailyRefresh", A::Island, "the login time on the server's clock",
         "a flag that is not read: the day's work runs only when its hour passed since the login time"},
        {"IBaseServiceApi/PointRefresh", A::Island, "the point-refresh time on the server's clock",
         "a flag that is not read: the refresh runs only when one of its hours passed"},
        {"IBaseServiceApi/ExchangeNotEnoughItem", A::Island, "the island's items and the gems held",
         "island and items: only what the island lacks is bought, at the table's gem price, the gems held"},
        {"IBaseServiceApi/ExchangeNotEnoughItemWhiteGem", A::Island,
         "the island's items and the white stones",
         "island and items: as the gem exchange, paid in white stones"},
        {"IBaseServiceApi/DailyMusicCoinLevelUp", A::Island, "the daily music-coin level and the gems",
         "nothing but the call: one level more at its gem price"},
        // Production and campfire.
        {"IBuildingMakeServiceApi/GetAllFinishProduct", A::Island,
         "the building's production queue on the server's clock",
         "island and building: collects only what finished by now"},
        {"IBuildingMakeServiceApi/DoAllEventList", A::Island,
         "the production buildings, the island's items, the last batch's time",
         "a batch: each event replayed by the production rules, its time between the popup's opening and now "
         "(two minutes of clock tolerance)"},
        // Building upgrades.
        {"IBuildingServiceApi/DoBuildingUpgrade", A::Island,
         "the building, the character, materials and prop",
         "island, building, character and prop: an idle building below its top level in an open area, the "
         "character owned and free, the upgrade's cost held"},
        {"IBuildingServiceApi/CheckUpgradeFinish", A::Island, "the upgrade's end time on the server's clock",
         "island and building: marks the upgrade finished only once its end has come"},
        {"IBuildingServiceApi/FinishUpgrade", A::Island, "the building, its worker's work and mission",
         "island and building: an upgrade whose end has come"},
        {"IBuildingServiceApi/SkipUpgrade", A::Island,
         "the upgrade, the latest play told of and the play the last push took",
         "character and seconds: at most the push of one song, on a play told of since the work began that "
         "no push took"},
        {"IBuildingServiceApi/FinishUpgrade_Song", A::Island, "the upgrade and the latest play told of",
         "character: an upgrade whose end has come, after a play told of since it began"},
        // Storage.
        {"IBuildingStorageServiceApi/SellItem", A::PlayerFamily, "the island's items",
         "island, item and count: a sellable item, no more than held; the price is the table's"},
        {"IBuildingStorageServiceApi/SellEquipage", A::PlayerFamily,
         "the island's equipment and who wears it",
         "island and piece: a piece held that nobody wears; the price is the piece's"},
        // Workplaces.
        {"IBuildingWorkPlaceServiceApi/MakeItem", A::Island, "the kitchen and the island's materials",
         "island, building and product: an empty kitchen, a product of its kind, the materials held"},
        {"IBuildingWorkPlaceServiceApi/RewardMakeItem", A::Island, "the kitchen's job on the server's clock",
         "island and building: a job that is over; pays its product"},
        {"IBuildingWorkPlaceServiceApi/MakeEquipage", A::Island, "the workplace and the island's materials",
         "island, building and product: an empty workplace, a piece of its kind, the materials held"},
        {"IBuildingWorkPlaceServiceApi/RewardMakeEquipage", A::Island,
         "the workplace's job on the server's clock",
         "island and building: a job that is over; pays its piece"},
        {"IBuildingWorkPlaceServiceApi/FinishMake", A::Island, "the job's end time on the server's clock",
         "island and building: marks the job finished only once its time is over"},
        {"IBuildingWorkPlaceServiceApi/GemSkipMake", A::Island, "the running job and the gems",
         "island and building: a running job, ended for the gem price of the minutes left"},
        {"IBuildingWorkPlaceServiceApi/TicketSkipMake", A::Island, "the running job and the tickets",
         "island and building: a running job, ended for one ticket held"},
        {"IBuildingWorkPlaceServiceApi/AdsSkipMake", A::Island, "the running job and the day's adverts",
         "island and building: a running job, within the day's adverts"},
        {"IBuildingWorkPlaceServiceApi/ReinforceEquipage", A::Island, "the island's equipment and materials",
         "island and piece: a piece held below its top level, its materials held"},
        {"ICampfireQuestServiceApi/DoAllEventList", A::Island,
         "the campfire's orders, the island's items, the last batch's time",
         "a batch: each event replayed by the campfire rules, its time as the production batch's, every new "
         "order one the server's draw can give"},
        // Characters.
        {"ICharacterServiceApi/ExpGemAddExp", A::PlayerFamily, "the character and the island's gems",
         "island, character and three counts: an owned character below its top level, the gems held"},
        {"ICharacterServiceApi/SetupEquipage", A::PlayerFamily, "the character, the island's equipment",
         "island, character and piece: an owned character, a piece held that nobody else wears, or none"},
        // Story.
        {"IDialogueServiceApi/AddDialogueUnlock", A::Dialogue, "the island's buildings and the read list",
         "a dialogue id: only a building's dialogue of a level the building has reached"},
        {"IDialogueServiceApi/SetMainProgress", A::Dialogue, "the main progress",
         "a progress: at most one step above the stored one; a lower one changes nothing"},
        {"IDialogueServiceApi/FinishMainStory", A::Dialogue,
         "the island's story step, level, areas and the story rewards paid",
         "island and step: the next step or one behind it, with a main-story dialogue of it due"},
        {"IDialogueServiceApi/SetMainStoryProgress", A::Dialogue,
         "the island's story step, level, areas and the story rewards paid",
         "island, step and dialogue: a main-story dialogue of that step that the story would have queued"},
        {"IDialogueServiceApi/FinishRandomDrama", A::Dialogue,
         "the island's random dramas, the option's requirement held",
         "island, character, event and option: a drama standing on the island, an option whose requirement "
         "is held; the drama goes"},
        {"IDialogueServiceApi/FinishSPEvent", A::Dialogue,
         "the character's work, its mission's special event and the work's progress",
         "island, character, event and option: the open special event of the character's own mission on "
         "that island, once the work passed the event's point; paid once"},
        // Festivals.
        {"IFestivalServiceApi/StartFestival", A::Missions,
         "the character's festival work and its mission, decided by the pushes the server took",
         "character and clear flag: a cleared start needs the festival's task decided cleared; otherwise it "
         "is a give-up and pays what the record holds"},
        {"IFestivalServiceApi/DoFestival", A::Missions,
         "the meeting place, the festival's row, the character, stamina, items and prop",
         "island, building, festival, character, prop and song: an idle meeting place, a festival of the "
         "island, the character owned and free, its cost held"},
        {"IFestivalServiceApi/CheckFestivalEnd", A::Missions, "the festival's end time on the server's clock",
         "island and building: ends the festival only once its time is over"},
        // The whole state.
        {"ITavrinGenealServiceApi/CreateUserAsync", A::CreateUser,
         "the caller's state (a new player's made when there is none)", R},
        {"ITavrinGenealServiceApi/FetchAllSaveDataAsync", A::Fetch,
         "the caller's state (a new player's made when there is none)", R},
        // Game tasks.
        {"IGameTaskServiceApi/DoGameTask", A::Missions,
         "the task's record, the island's layout, the character, its stamina and the prop",
         "island, task, character, prop and songs: a task placed on the island not completed, the character "
         "owned and free, its stamina and the prop held, no more songs than points"},
        {"IGameTaskServiceApi/FinishGameTask", A::Missions, "the task's record and its worker's work",
         "island and task: an attempt that ended; pays the points passed and the extra reward of a clear"},
        {"IGameTaskServiceApi/FinishGameTask_Song", A::Missions,
         "the character's task and its cleared points, decided by the pushes the server took",
         "character and clear flag: a cleared close needs the task decided cleared; otherwise the close is a "
         "give-up and pays what the record holds"},
        // Hunting areas.
        {"IHuntAreaServiceApi/DoHuntArea", A::Missions,
         "the hunt's record, the character, its stamina and prop",
         "island, hunt, character, prop and song: an idle hunt of the layout, the character owned and free, "
         "its cost held"},
        {"IHuntAreaServiceApi/CheckHuntAreaFInish", A::Missions, "the hunt's end time on the server's clock",
         "island and hunt: marks the hunt finished only once its end has come"},
        {"IHuntAreaServiceApi/FinishHuntArea", A::Missions, "the hunt, its hunter's work",
         "island and hunt: a hunt whose end has come"},
        {"IHuntAreaServiceApi/SkipHuntArea", A::Missions,
         "the hunt, the latest play told of and the play the last push took",
         "character and seconds: at most the push of one song, on a play told of since the hunt began that "
         "no push took"},
        {"IHuntAreaServiceApi/FinishHuntArea_Song", A::Missions, "the hunt and the latest play told of",
         "character and clear flag: a hunt whose end has come, after a play told of since it began"},
        // Purchases.
        {"IIAPServiceApi_v2_0/BuySongPack", A::Shop, "the transaction ids applied, the shop's ledger",
         "a purchase record: a song pack of the tables, a transaction id of it applied once"},
        {"IIAPServiceApi_v2_0/BuyGiftPack", A::Shop, "the transaction ids applied, the shop's ledger",
         "a purchase record: a gift pack of the tables, a transaction id of it applied once"},
        {"IIAPServiceApi_v2_0/BuyGemMoney", A::Shop, "the transaction ids applied, the shop's ledger",
         "a purchase record: a gem product of the tables, a transaction id of it applied once"},
        {"IIAPServiceApi_v2_0/BuyTreasure", A::Shop, "the transaction ids applied, the shop's ledger",
         "a purchase record: a treasure pack of the tables, a transaction id of it applied once"},
        {"IIAPServiceApi_v2_0/BuyPlayerHead", A::Shop, "the transaction ids applied, the avatars owned",
         "a purchase record: an avatar of the tables not owned, a transaction id of it applied once"},
        {"IIAPServiceApi_v2_0/BuyCharacter", A::Shop, "the transaction ids applied, the characters owned",
         "a purchase record: a character of the tables not owned, a transaction id of it applied once"},
        {"IIAPServiceApi_v2_0/BuySongChart", A::Shop, "the transaction ids applied, the charts owned",
         "a purchase record: a chart of the tables not owned, a transaction id of it applied once"},
        {"IIAPServiceApi_v2_0/BuyMap", A::Shop, "the transaction ids applied, the islands owned",
         "a purchase record: an island of the tables not owned, a transaction id of it applied once"},
        {"IIAPServiceApi_v2_0/CheckLocalIAPData", A::Shop, "the transaction ids applied, the shop's ledger",
         "the pending records (gzip of a list of at most 200): each applied as its own purchase"},
        // Mission points.
        {"IMissionPointServiceApi/DoMissionPoint", A::Missions,
         "the mission point's record, the character, its stamina and prop",
         "island, point, character, prop and song: an idle mission point of the island, the character owned "
         "and free, its cost held"},
        {"IMissionPointServiceApi/CheckMissionPointFInish", A::Missions, "the mission's progress",
         "island and point: marks the mission finished only once its points are decided"},
        {"IMissionPointServiceApi/FinishMissionPoint", A::Missions, "the mission point and its worker's work",
         "island and point: a finished mission point; pays the points passed and the extra reward of a "
         "clear"},
        {"IMissionPointServiceApi/SkipMissionPoint", A::Missions,
         "the mission, the latest play told of and the play the last push took",
         "character and seconds: at most the push of one song, on a play told of since the work began that "
         "no push took"},
        {"IMissionPointServiceApi/FinishMissionPoint_Song", A::Missions,
         "the character's mission, the clear its pushes decided, the latest play told of",
         "character and clear flag: a finished mission after a play told of since it began; the clear paid "
         "is "
         "the one the pushes decided"},
        {"IMissionPointServiceApi/WorkProgressPush", A::Missions,
         "the character's mission, the latest play told of, the challenge odds",
         "character and clear flag: a clear on a play told of since the work began that no push took, or the "
         "fast pass where the character's success is certain"},
        // Player info.
        {"IPlayerInfoServiceApi/SetNickName", A::PlayerInfo, "nothing", "a nickname of at most 256 bytes"},
        {"IPlayerInfoServiceApi/SetPlayerHead", A::PlayerInfo, "the avatars owned",
         "an avatar id: one the player owns and the game has"},
        {"IPlayerInfoServiceApi/BuyChartUnlock", A::PlayerInfo, "the charts unlocked and the music coins",
         "song, difficulty and price level: a chart sold for coins at the catalogue's price level, the coins "
         "held"},
        {"IPlayerInfoServiceApi/AddDailyMusicCoin", A::PlayerInfo,
         "the day's music coins, the wallet, the latest play told of and the play the last claim took",
         "a count: at most what one song pays, cut to the day's allowance and the wallet, on a play told of "
         "that no claim took"},
        {"IPlayerInfoServiceApi/ResetDailyMusicCoin_Ads", A::PlayerInfo, "the day's advert resets",
         "nothing but the call: within the popup's limit"},
        {"IPlayerInfoServiceApi/ResetDailyMusicCoin_Money", A::PlayerInfo,
         "the day's paid resets and the money",
         "nothing but the call: within the popup's limit, the price held"},
        // Reward codes.
        {"IRewardCodeServiceApi/UseRewardCode", A::Missions, "nothing: the server keeps no codes", R},
        // Song records.
        {"ISongLibRecordServiceApi/AsnycRecord", A::SongRecord, "the kept song records", R},
        {"ISongLibRecordServiceApi/SendNewRecord", A::SongRecord, "the kept song records",
         "a record document: gzip of at most 4 MiB that reads as a whole document; each accepted upload is a "
         "play told of"},
        {"ITableSyncServiceApi/SyncActivityTaskTable", A::TableSync, "the configured activity-task table", R},
        // Works.
        {"IWorkServiceApi/DoSPChallengeResult", A::PlayerFamily,
         "the character's special challenge, the latest play told of, the challenge odds",
         "character and clear flag: a clear on a play told of since the work began that no push took, or the "
         "fast pass where the hunter's success is certain"},
        {"IWorkServiceApi/DoSPEventResult", A::PlayerFamily, "the character's special event",
         "character and result: recorded once, on an open special event; pays nothing"},
    };
    // The answerer cannot be worked out from the service name, so a new row needs it chosen by
    // hand. IBuildingServiceApi goes to Island but IBuildingStorageServiceApi to PlayerFamily,
    // festivals and hunts go to Missions, and the two methods of ITavrinGenealServiceApi go to
    // different answerers. The bounds in `takes` are prose that no code here parses: rewording "at
    // most 256 bytes" changes no limit, so a rule and its row have to be edited together to keep
    // the table true.
    return rows;
}

// The path must match a row byte for byte, including case, with no leading slash and no trimming:
// "IAreaServiceApi/DoAreaExplore" is found, "/IAreaServiceApi/DoAreaExplore" gives null. Unusual
// spellings such as CheckHuntAreaFInish or AsnycRecord and the suffix in IIAPServiceApi_v2_0 are
// part of the key, so tidying one in the table would make lookups by the present name return null.
// An empty path gives null too, as no row has one. Callers have to test for null before using the
// row.
const MethodJudgement* JudgementTable::Find(std::string_view path) {
    // Bound as a reference on purpose: with a copy of the vector here, the pointer returned below
    // would refer to a row destroyed at the end of this function.
    const std::vector<MethodJudgement>& rows = All();
    // A linear scan from the top, so rows may stand in any order and be grouped by subject.
    // DeleteUser is found at the first comparison, while an unknown path is compared with each row
    // before the search gives up. If a path were entered twice, the earlier row would win and the
    // later one would have no effect on lookups. The lambda captures `path` by reference, which is
    // fine because it is used only during this call.
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const MethodJudgement& row) { return row.path == path; });
    // The end test has to come before the dereference, since the end iterator refers to no row.
    // `&*found` then turns the iterator into a plain pointer to the row in the static vector,
    // which the caller may keep but does not own and must not delete.
    return found == rows.end() ? nullptr : &*found;
}
