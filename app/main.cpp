#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/BackendChoice.h"
#include "app/GameSetup.h"
#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

#ifndef BRIM_DEFAULT_CONTENT_DIR
#define BRIM_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int /*signal*/) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    using brim::AppOptions;
    brim::AppOptionsParseResult parsed = AppOptions::Parse(argc, argv, BRIM_DEFAULT_CONTENT_DIR);
    if (!parsed.options) {
        std::fprintf(stderr, "brim: %s\n%s", parsed.error.c_str(), AppOptions::Usage());
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.showHelp) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(options.contentDirectory, error)) {
        engine::Log::Error("Content folder not found: " + options.contentDirectory);
        return 1;
    }
    engine::Log::Message("Content folder: " + options.contentDirectory);

    engine::Engine engine;
    if (!brim::BackendChoice::StartEngine(engine, options))
        return 1;
    std::optional<std::string> firstScene = brim::GameSetup::Register(options);
    std::unique_ptr<engine::ui::UiRenderer> uiRenderer = brim::GameSetup::CreateUiRenderer();
    if (firstScene && engine::SceneManager::HasScene(*firstScene)) {
        engine::SceneManager::LoadScene(*firstScene);
    } else {
        engine::Log::Message("No first scene registered; running an empty scene");
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [] {
        if (stopRequested != 0)
            engine::Platform::Quit();
    });
    engine.Run(options.frames);
    uiRenderer.reset();
    engine.Shutdown();
    return 0;
}
