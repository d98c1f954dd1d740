/*
 * Replaces a missing island screen with a log line and a localized notice whose body takes the
 * screen's translated name as its argument.
 */
#include "island/map/ports/IslandNotice.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "engine/base/Log.h"
#include "widgets/MessageManager.h"

std::string IslandNotice::LogLine(const std::string& screen) {
    return "Island: " + screen + " is not built yet; a notice stands in";
}

engine::Task<void> IslandNotice::ScreenNotReady(const std::string& screen, std::function<void()> close) {
    engine::Log::Message(LogLine(screen));
    const std::string name = LocalizationManager::GetTranslation(LocalizationTable::UI, NamePrefix + screen);
    // The notice is not awaited, so the task can end while it is still open; `close` is the signal
    // that it was dismissed.
    MessageManager::NoticeMessage(LocalizationTable::UI, BodyKey, {name}, std::move(close));
    co_return;
}
