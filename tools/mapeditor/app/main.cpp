// The map editor: brim_mapeditor [--layouts DIR] [--content DIR] [--headless] [--frames N] [--script FILE].
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/localization/DeviceLanguage.h"
#include "core/localization/StringTables.h"
#include "core/settings/PreferenceKeys.h"
#include "core/settings/PreferenceSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "engine/run/BackendChoice.h"
#include "engine/run/InputScript.h"
#include "engine/run/QuitSignals.h"
#include "engine/run/ScriptRunner.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiRenderer.h"
#include "tools/mapeditor/app/SdlEditorPointer.h"
#include "tools/mapeditor/scene/EditorPointer.h"
#include "tools/mapeditor/scene/MapEditorOptions.h"
#include "tools/mapeditor/scene/MapEditorSetup.h"
#include "tools/mapeditor/store/MapDataEditorSystem.h"
#include "tools/mapeditor/store/MapEditorLayoutFolder.h"
#include "ui/popup/PopupUIBase.h"
#include "ui/screens/MainUIBase.h"
#include "ui/station/UIStation.h"

#ifndef BRIM_DEFAULT_CONTENT_DIR
// Used when the build sets no folder; being relative, it is looked up from the directory the
// editor is started in.
#define BRIM_DEFAULT_CONTENT_DIR "content"
#endif
#ifndef BRIM_SOURCE_CONTENT_DIR
#define BRIM_SOURCE_CONTENT_DIR ""
#endif

namespace {

// The editor's language: the option, else the game's setting, else the device's; never stored.
int LanguageOf(const MapEditorOptions& options) {
    // An option that names no known language yields nothing here and falls through to the stored
    // setting.
    if (std::optional<int> chosen = MapEditorOptions::LanguageIndex(options.language))
        return *chosen;
    // The stored index is checked against the present list of locales: with five of them 0 to 4
    // are taken, while 5 falls through to the device's language.
    const int stored = PreferenceSystem::Store().GetInt(PreferenceKeys::Language, PreferenceKeys::NotChosen);
    if (stored >= 0 && stored < static_cast<int>(StringTables::AvailableLocales().size()))
        return stored;
    return StringTables::IndexOf(DeviceLanguage::Current());
}

// The probes capture nothing and look the station up at every call, so they can be handed to the
// script runner before any screen exists.
engine::ScriptProbes Probes() {
    engine::ScriptProbes probes;
    probes.screenShown = [](std::string_view screen) {
        // Only an existing station is asked for, so a probe does not bring one into being. Without
        // a station, or when it does not know the name, the answer is "not shown".
        UIStation* station = UIStation::ExistingInstance();
        MainUIBase* found = station != nullptr ? station->FindMainUI(screen) : nullptr;
        return found != nullptr && found->IsShow();
    };
    probes.popupShown = [](std::string_view popup) {
        UIStation* station = UIStation::ExistingInstance();
        PopupUIBase* found = station != nullptr ? station->FindPopup(popup) : nullptr;
        return found != nullptr && found->IsShow();
    };
    return probes;
}

}  // namespace

// Returns 2 for bad options or a script that does not load, and 1 when the content folder, the
// engine or the layout folder fails. Otherwise it returns the script's own result, or 0 without a
// script.
int main(int argc, char** argv) {
    MapEditorOptionsParseResult parsed = MapEditorOptions::Parse(argc, argv, BRIM_DEFAULT_CONTENT_DIR);
    if (!parsed.options) {
        std::fprintf(stderr, "brim_mapeditor: %s\n%s", parsed.error.c_str(), MapEditorOptions::Usage());
        return 2;
    }
    const MapEditorOptions& options = *parsed.options;
    if (options.showHelp) {
        std::fputs(MapEditorOptions::Usage(), stdout);
        return 0;
    }
    std::error_code error;
    // The overload with an error code is used so that a path that cannot be examined counts as not
    // found instead of throwing.
    if (!std::filesystem::is_directory(options.contentDirectory, error)) {
        engine::Log::Error("Content folder not found: " + options.contentDirectory);
        return 1;
    }
    // The script is loaded before the engine starts, so a faulty one ends the program without a
    // window ever opening.
    std::optional<engine::InputScript> loadedScript;
    if (!options.scriptPath.empty()) {
        engine::InputScriptParseResult loaded = engine::InputScript::Load(options.scriptPath);
        if (!loaded.script) {
            std::fprintf(stderr, "brim_mapeditor: %s: %s\n", options.scriptPath.c_str(),
                         loaded.error.c_str());
            return 2;
        }
        loadedScript = std::move(*loaded.script);
    }

    engine::Engine engine;
    engine::BackendOptions backendOptions;
    backendOptions.headless = options.headless;
    if (!engine::BackendChoice::StartEngine(engine, backendOptions))
        return 1;
    engine::Resources::SetRoot(options.contentDirectory);
    // A folder named by option is prepared as given; without one the default is prepared from the
    // content folder and the source content folder.
    const std::optional<std::filesystem::path> layouts =
        options.layoutsDirectory.empty()
            ? MapEditorLayoutFolder::PrepareDefault(options.contentDirectory, BRIM_SOURCE_CONTENT_DIR)
            : MapEditorLayoutFolder::Prepare(options.layoutsDirectory);
    // The engine is running from here on, so leaving early has to shut it down first.
    if (!layouts) {
        engine.Shutdown();
        return 1;
    }
    // The folder must be set before the scene is loaded below, so that the editor finds its
    // layouts there from the start.
    MapDataEditorSystem::SetLayoutFolder(*layouts);
    engine::Log::Message("Map editor: layouts in " + layouts->string());

    MapEditorSetup::RegisterWithGame();
    StringTables::Select(LanguageOf(options));

    // The cast gives null for any backend other than SDL's, and then no SDL pointer is installed.
    if (auto* window = dynamic_cast<engine::SdlBackend*>(&engine.GetBackend()))
        EditorPointer::Install(std::make_unique<SdlEditorPointer>(window->Window()));
    std::unique_ptr<engine::ui::UiRenderer> uiRenderer;
    // Without a render device there is nothing to draw the interface on, so the renderer stays
    // null; the later reset accepts that.
    if (engine::RenderDevice* device = engine::SceneRenderer::Device()) {
        uiRenderer = std::make_unique<engine::ui::UiRenderer>(*device);
        uiRenderer->AttachAfterWorld();
    }
    std::unique_ptr<engine::ScriptRunner> script;
    // The loaded script is moved into the runner, so loadedScript must not be used for its content
    // afterwards.
    if (loadedScript)
        script = std::make_unique<engine::ScriptRunner>(std::move(*loadedScript), Probes());
    engine::SceneManager::LoadScene(MapEditorSetup::SceneName);
    engine::QuitSignals quitSignals;
    if (script)
        script->Install();
    engine.Run(options.frames);
    // The result is read before the runner is released on the next line.
    const int exitCode = script ? script->ExitCode() : 0;
    script.reset();
    // The renderer was built on the engine's render device, so it has to go before Shutdown. Left
    // to the end of main, it would be destroyed after the shutdown had already run.
    uiRenderer.reset();
    engine.Shutdown();
    return exitCode;
}
