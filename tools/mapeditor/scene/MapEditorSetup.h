#pragma once

#include <filesystem>
#include <string>

// Registers the map editor with the engine: its scene "MapEditor" (the UI root, the map camera, the
// background and the scene controller), its screens, popups and marker templates. The editor
// executable calls it once after the engine started (tests after their fixture booted it).
class MapEditorSetup {
public:
    static constexpr const char* SceneName = "MapEditor";
    // The map camera's start: centred on the map origin at the smallest zoom.
    static constexpr float CameraStartSize = 5.4f;

    static void Register();
    // What the editor runs on as well: a persistent event system for the pointer, and the
    // registrations of the game's core, data and UI; then Register.
    static void RegisterWithGame();
    static void RegisterTemplates();
    // Builds the editor's scene objects into the active scene (what loading the scene does).
    static void BuildScene();
};
