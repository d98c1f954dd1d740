#pragma once

// The phases of the storage arrival panel.
enum class eStorageItemAddState { None = 0, Idle = 1, ShowAdd = 2, ShowOver = 3 };
