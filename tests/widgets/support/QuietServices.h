#pragma once

#include <memory>

#include "tests/core/support/RecordedCoreServices.h"
#include "tests/data/support/QuietDataServices.h"
#include "tests/ui/support/QuietUiServices.h"
#include "tests/widgets/support/QuietWidgetServices.h"

namespace widgets_test {

// Fills every slot of the registries up to the common widgets with the fakes of their layers (the core's
// record into `journal`). A fixture calls it first and then the set-up functions of what it tests, which
// put the real services over the fakes.
inline void FillQuietServices(const core_test::ServiceJournalPtr& journal =
                                  std::make_shared<core_test::ServiceJournal>()) {
    core_test::FillCoreServices(journal);
    data_test::FillDataServices();
    ui_test::FillUiServices();
    FillWidgetServices();
}

}  // namespace widgets_test
