#pragma once

// The phases of the title scene.
enum class eTitleState { None = 0, ScreenAnimate = 1, Idle = 2, NetCheck = 3, MoveToLobby = 4 };
