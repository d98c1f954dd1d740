/*
 * Turns the outcome of storing or removing the sign-in password into a notice, and holds back the
 * caller's next step until the removal has ended.
 */
#include "account/ui/PasswordNotices.h"

#include <utility>

#include "core/localization/LocalizationTable.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "widgets/MessageManager.h"

void PasswordNotices::Stored(bool kept) {
    if (!kept)
        MessageManager::NoticeMessage(LocalizationTable::Account, "PasswordNotStored", {});
}

engine::Task<void> PasswordNotices::AfterRemoval(std::function<void()> next) {
    const bool removed = co_await LocalSaveDataSystem::PasswordRemoved();
    if (removed) {
        // Calling an empty std::function would throw, so `next` may be left empty.
        if (next)
            next();
        co_return;
    }
    MessageManager::NoticeMessage(LocalizationTable::Account, "PasswordNotRemoved", std::move(next));
}
