#pragma once

// The phases of the work result popup's presentation.
enum class eRewardShowNewState { None = 0, Character = 1, Reward = 2, Idle = 3 };
