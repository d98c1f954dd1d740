#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "app/ChartInputPlay.h"
#include "app/DevelopmentPlay.h"
#include "engine/run/BackendChoice.h"
#ifdef BRIM_DEVELOPMENT
#include "app/DevelopmentTools.h"
#endif
#include "app/GameSetup.h"
#include "app/ScriptScreenshots.h"
#include "core/localization/StringTables.h"
#include "engine/base/DevelopmentBuild.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/run/InputScript.h"
#include "engine/run/QuitSignals.h"
#include "engine/run/ScriptRunner.h"
#include "engine/storage/StoreHealth.h"
#include "engine/text/ProgramClock.h"
#include "net/rpc/ChannelTarget.h"
#include "ui/station/ShownLayoutCheck.h"
#include "widgets/notices/SaveAtQuit.h"

#ifndef BRIM_DEFAULT_CONTENT_DIR
#define BRIM_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

// The run ended while the save or the preferences could not be written: progress was lost.
constexpr int ProgressNotSavedExitCode = 4;

engine::BackendOptions BackendOf(const brim::AppOptions& options) {
    engine::BackendOptions backend;
    backend.headless = options.headless;
    backend.frameMilliseconds = options.frameMilliseconds;
    backend.frameJitterMilliseconds = options.frameJitterMilliseconds;
    backend.screenWidth = options.screenWidth;
    backend.screenHeight = options.screenHeight;
    return backend;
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
    if ((options.play || options.chartTest || options.miniMapAid || options.clockStart) &&
        !engine::DevelopmentBuild) {
        std::fprintf(stderr,
                     "brim: --play, --chart-test, --minimap-aid and --clock are development options; this "
                     "build has none\n");
        return 2;
    }
    if (options.clockStart) {
        engine::ProgramClock::StartAt(*options.clockStart);
        engine::Log::Message("Clock: the run starts at " + options.clockStart->ToIsoString());
    }
    // An unusable server address never falls back to local mode.
    if (std::string reason;
        !options.serverAddress.empty() && !net::ChannelTarget::Parse(options.serverAddress, &reason)) {
        std::fprintf(stderr, "brim: --server: %s\n", reason.c_str());
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(options.contentDirectory, error)) {
        engine::Log::Error("Content folder not found: " + options.contentDirectory);
        return 1;
    }
    engine::Log::Message("Content folder: " + options.contentDirectory);
    std::unique_ptr<engine::ScriptRunner> script;
    std::optional<engine::InputScript> loadedScript;
    if (!options.scriptPath.empty()) {
        engine::InputScriptParseResult loaded = engine::InputScript::Load(options.scriptPath);
        if (!loaded.script) {
            std::fprintf(stderr, "brim: %s: %s\n", options.scriptPath.c_str(), loaded.error.c_str());
            return 2;
        }
        loadedScript = std::move(*loaded.script);
        // A scripted run fails on any string key that lacks its text in one of the languages.
        StringTables::SetAudit(true);
    }

    engine::Engine engine;
    if (!engine::BackendChoice::StartEngine(engine, BackendOf(options)))
        return 1;
    // Screenshot lines draw off-screen; a headless run's device must exist before any picture loads.
    std::unique_ptr<brim::ScriptScreenshots> screenshots;
    if (loadedScript && loadedScript->TakesScreenshots()) {
        screenshots = std::make_unique<brim::ScriptScreenshots>();
        if (!screenshots->Prepare())
            return 1;
    }
    std::optional<std::string> firstScene = brim::GameSetup::Register(options);
    std::unique_ptr<engine::ui::UiRenderer> uiRenderer = brim::GameSetup::CreateUiRenderer();
    // A script's "play by-input" plays the running chart by fingers (development builds).
    std::unique_ptr<brim::ChartInputPlay> inputPlay;
    if (loadedScript) {
        engine::ScriptProbes probes = brim::GameSetup::Probes();
        if (probes.development) {
            inputPlay = std::make_unique<brim::ChartInputPlay>();
            inputPlay->Install();
            probes.development = [island = probes.development, &inputPlay](std::string_view command) {
                return inputPlay->Run(command) || island(command);
            };
        }
        // The play's own questions and whether the save at quit asks the player, beside the island's.
        if (probes.developmentHolds)
            probes.developmentHolds = [island = probes.developmentHolds](std::string_view question) {
                return brim::DevelopmentPlay::Holds(question) ||
                       (question == "quit held" && SaveAtQuit::Asking()) || island(question);
            };
        script = std::make_unique<engine::ScriptRunner>(std::move(*loadedScript), std::move(probes));
    }
    std::unique_ptr<brim::DevelopmentPlay> play;
    if (options.play) {
        play = std::make_unique<brim::DevelopmentPlay>(*options.play, options.autoplay);
        play->Install();
    }
#ifdef BRIM_DEVELOPMENT
    std::unique_ptr<brim::DevelopmentTools> tools;
    if (brim::DevelopmentTools::Wanted(options)) {
        tools = std::make_unique<brim::DevelopmentTools>(options);
        tools->Install();
    }
#endif
    if (firstScene && engine::SceneManager::HasScene(*firstScene)) {
        engine::SceneManager::LoadScene(*firstScene);
    } else {
        engine::Log::Message("No first scene registered; running an empty scene");
    }
    // Closing the window, SIGINT and SIGTERM all end the loop once the save at quit is written while the
    // game still shows (or the player chose to quit without it); Shutdown then writes it when it is not.
    engine::QuitSignals quitSignals;
    engine.SetQuitGuard(&SaveAtQuit::MayQuit);
    if (script) {
        // In a window the script's timed input comes through SDL's queue, with SDL's time stamps.
        engine::Input::SetThroughDevice(!options.headless);
        script->SetSongClock(&brim::DevelopmentPlay::SongClock);
        if (screenshots)
            script->SetScreenshot([&screenshots](const std::string& file) {
                if (!screenshots->Take(file))
                    return false;
                // The layout check after the screenshot reads what lies under each label from it.
                ShownLayoutCheck::SeeFrame(screenshots->TakenFrame());
                return true;
            });
        script->Install();
    }
    engine.Run(options.frames);
    int exitCode = script ? script->ExitCode() : 0;
    if (play && exitCode == 0)
        exitCode = play->ExitCode();
    play.reset();
#ifdef BRIM_DEVELOPMENT
    tools.reset();
#endif
    script.reset();
    inputPlay.reset();
    uiRenderer.reset();
    if (screenshots)
        screenshots->Close();
    engine.Shutdown();
    // Judged after the quit's own save.
    for (const engine::StoreHealth::Failure& failure : engine::StoreHealth::Failing()) {
        engine::Log::Error("Progress not saved: " + failure.document.string() + ": " + failure.reason);
        exitCode = ProgressNotSavedExitCode;
    }
    return exitCode;
}
