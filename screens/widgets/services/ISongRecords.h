#pragma once

// The player's song records as the rating widgets read them.
// Implemented over songs/ (SongRecordManager.NowRating) once the song catalogue exists; registered in
// ScreenWidgetServices at start-up.
class ISongRecords {
public:
    virtual ~ISongRecords() = default;
    // The player's current rating.
    virtual float NowRating() = 0;
};
