#pragma once

#include "app/AppOptions.h"

namespace brim {

// The development options that open a tool scene (development builds): once the start-up reaches
// the title, --chart-test opens the chart test scene on its song, reading from its folder, and
// --minimap-aid the mini-map point aid with its paths file.
class DevelopmentTools {
public:
    explicit DevelopmentTools(const AppOptions& options);
    ~DevelopmentTools();
    DevelopmentTools(const DevelopmentTools&) = delete;
    DevelopmentTools& operator=(const DevelopmentTools&) = delete;

    // Whether the options ask for a tool scene.
    static bool Wanted(const AppOptions& options) { return options.chartTest || options.miniMapAid; }
    // After the game's scenes are registered.
    void Install();

private:
    void OpenFromTitle();

    AppOptions options_;
    bool opened_ = false;
    int hookId_ = -1;
};

}  // namespace brim
