#pragma once

// The orders of the song lists.
enum class eSongSort { Default = 0, Difficulty = 1, SongName = 2, Artist = 3, Rank = 4 };
inline constexpr int eSongSortCount = 5;

// The filter of the song-select screen.
enum class eSongFilter { None = 0, Unlocked = 1 };
inline constexpr int eSongFilterCount = 2;
