/*
 * Holds the song records, music coin score and failure handling services in three file-private
 * slots, each with a setter that fills it and a getter that reads it. Fill a slot before its first
 * reader runs.
 */
#include "screens/widgets/services/ScreenWidgetServices.h"

#include <utility>

#include "core/services/ServiceSlot.h"

namespace {

ServiceSlot<ISongRecords> songRecordsSlot("ScreenWidgetServices.SongRecords");
ServiceSlot<IMusicCoinScore> musicCoinScoreSlot("ScreenWidgetServices.MusicCoinScore");
ServiceSlot<IApiFailures> failuresSlot("ScreenWidgetServices.Failures");

}  // namespace

std::shared_ptr<ISongRecords> ScreenWidgetServices::SongRecords() {
    return songRecordsSlot.Get();
}
void ScreenWidgetServices::SetSongRecords(std::shared_ptr<ISongRecords> service) {
    songRecordsSlot.Fill(std::move(service));
}

std::shared_ptr<IMusicCoinScore> ScreenWidgetServices::MusicCoinScore() {
    return musicCoinScoreSlot.Get();
}
void ScreenWidgetServices::SetMusicCoinScore(std::shared_ptr<IMusicCoinScore> service) {
    musicCoinScoreSlot.Fill(std::move(service));
}

// Read through Get(), like the other two, so this file has no getter for an optional service.
std::shared_ptr<IApiFailures> ScreenWidgetServices::Failures() {
    return failuresSlot.Get();
}
void ScreenWidgetServices::SetFailures(std::shared_ptr<IApiFailures> service) {
    failuresSlot.Fill(std::move(service));
}

// The name must match the prefix before the dot in the three slot names.
void ScreenWidgetServices::EmptySlots() {
    ServiceSlotBase::EmptyRegistry("ScreenWidgetServices");
}
