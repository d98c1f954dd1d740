#pragma once

// The expected document of SaveDocumentTest's small save: members in record order, int keys as
// text in insertion order, times with their UTC marks, the derived flags after the stored members.
inline constexpr const char* SmallSaveDocumentText = R"json({
  "AppVer": "1.2.3f4",
  "SID": "user-1",
  "PlayerInfoData": {
    "NickName": "Mia",
    "PlayerHeadId": 0,
    "PurchasedIDList": [],
    "PlayerHeadList": [
      0,
      1,
      2
    ],
    "SongUnlockList": [],
    "ChartNUnlockList": [],
    "ChartHUnlockList": [],
    "ChartMUnlockList": [],
    "ChartSPUnlockList": [],
    "SearchPointUnlockList": [],
    "DialogueUnlcokList": [],
    "FinishGameTaskList": [],
    "SearchPointFinishTimes": {
      "300001": 2
    },
    "ItemInfoStateDatas": {
      "100004": {
        "ID": 100004,
        "RewardTimes": 1
      }
    },
    "MainProgress": 0,
    "DailyMusicCoin": 0,
    "DailyMusicCoinLv": 0,
    "Ads_CfSkip": 0,
    "Ads_MPSkip": 0,
    "Ads_DMCReset": 0,
    "M_DMCReset": 0
  },
  "LoginTime": "2026-03-04T05:06:07.12345Z",
  "RefreshPointTime": "0001-01-01T00:00:00Z",
  "PauseTime": "0001-01-01T00:00:00Z",
  "LeaveTime": "0001-01-01T00:00:00Z",
  "CharacterValueStateDatas": {
    "10": {
      "ID": 10,
      "IsHave": true,
      "Stamina": 0,
      "RecoverTimeS": "0001-01-01T00:00:00",
      "RecoverTimeE": "0001-01-01T00:00:00",
      "Level": 1,
      "Exp": 0,
      "CharacterEquValueDatas": {
        "0": {
          "MapID": 0,
          "EquID": "E1",
          "EquTimeE": "2026-01-02T00:00:00"
        }
      },
      "EquMapID": 0,
      "EquTimeE": "0001-01-01T00:00:00",
      "EquID": ""
    },
    "3": {
      "ID": 3,
      "IsHave": false,
      "Stamina": 0,
      "RecoverTimeS": "0001-01-01T00:00:00",
      "RecoverTimeE": "0001-01-01T00:00:00",
      "Level": 1,
      "Exp": 0,
      "CharacterEquValueDatas": {},
      "EquMapID": 0,
      "EquTimeE": "0001-01-01T00:00:00",
      "EquID": ""
    }
  },
  "WorkValueStateDatas": {
    "10": {
      "CharID": 10,
      "WorkType": 0,
      "MapID": 0,
      "PlaceID": 0,
      "MissionID": "",
      "Mode": 0,
      "UseItem": -1,
      "NowFest": -1
    }
  },
  "MapValueStateDatas": {
    "0": {
      "ID": 0,
      "Level": 1,
      "Exp": 0,
      "EnterMapTime": "0001-01-01T00:00:00",
      "AreaStateDatas": {
        "1": {
          "ID": 1,
          "State": 6,
          "CharID": -1,
          "StartTime": "0001-01-01T00:00:00",
          "EndTime": "0001-01-01T00:00:00",
          "TotalSec": 0,
          "IsUnlock": true
        }
      },
      "BuildingStateDatas": {
        "5": {
          "ID": 5,
          "Level": 0,
          "State": 1,
          "SubState": 0,
          "CharID": -1,
          "UpgradeID": -1,
          "BuildingMakeStateData": {
            "ProductSpace": 3,
            "FinishProductList": [],
            "BuildingProductProgress": {
              "ProductID": 0,
              "StartTime": "0001-01-01T00:00:00",
              "EndTime": "0001-01-01T00:00:00"
            },
            "WaitProductList": []
          },
          "BuildingCampfireStateData": {
            "CampfireQuestDatas": [
              {
                "OrderID": 7,
                "RefreshEndTIme": "0001-01-01T00:00:00"
              }
            ]
          },
          "BuildingLookoutStateData": {},
          "BuildingWorkPlaceStateDate": {
            "ProductID": -1,
            "Reward": {
              "ID": 0,
              "Cnt": 0
            },
            "CDState": 1,
            "MakeStartTime": "0001-01-01T00:00:00",
            "MakeEndTime": "0001-01-01T00:00:00",
            "EquStateData": null
          },
          "StartTime": "0001-01-01T00:00:00",
          "EndTime": "0001-01-01T00:00:00",
          "TotalSec": 0
        }
      },
      "MissionStateDatas": {
        "Mission_20_HuntArea": {
          "ID": "Mission_20_HuntArea",
          "AreaPID": -1,
          "HuntID": 0,
          "CharID": -1,
          "PathID": 0,
          "MapID": 0,
          "TargetID": 0,
          "CostSta": 10,
          "WorkType": 4,
          "State": 1,
          "PointDatas": [],
          "SPPointData": null,
          "TasksFinish": 0,
          "Progress": 0,
          "SPClear": 0,
          "SPEventData": {
            "ChoosetEventID": "EV1",
            "ChooseResult": 0
          },
          "StartTime": "0001-01-01T00:00:00",
          "EndTime": "0001-01-01T00:00:00",
          "TotalSec": -1,
          "Attribute": -1,
          "ExtraReward": [],
          "Reward": [],
          "HaveChallenge": false,
          "HaveSPPoint": true,
          "HaveSPChallenge": false,
          "HaveSPEventPoint": true
        }
      },
      "ResearchStateData": {},
      "DramaRandomStateDatas": {},
      "FestivalStateData": {
        "ID": 0,
        "MapID": 0,
        "StartTime": "0001-01-01T00:00:00",
        "EndTime": "0001-01-01T00:00:00",
        "TotalSec": 0
      },
      "ItemStateDatas": {},
      "EquipageStateDatas": {},
      "MainStoryProgress": 0
    }
  },
  "ItemValueStateDatas": {
    "100004": {
      "ID": 100004,
      "Cnt": 30
    }
  },
  "PlayerMissionProgressDatas": {
    "5_1": {
      "ConditionID": 5,
      "ConditionSubID": "1",
      "Progress": 0
    }
  },
  "PlayerMissionRewardDatas": {
    "A1": {
      "AchievementID": "A1",
      "RewardState": 0,
      "FinishTime": "0001-01-01T00:00:00Z"
    }
  }
})json";
