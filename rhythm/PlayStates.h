#pragma once

// Where a play stands (MGSysteam.NowGameStatus).
enum class GameStatus : int { Ready = 0, Wait = 1, Run = 2, End = 3 };

// Why a song is played (MGSysteam.TasksMode): 2 and 3 are challenges.
enum class GameTasksMode : int { None = 0, TimePush = 1, GameTasks = 2, SPChallenge = 3 };
