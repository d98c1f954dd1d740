#pragma once

// Registers the templates of the persistent presentation objects: "Com/SceneBgObj", "Com/TouchPanel"
// with its touch effect, and "Com/ComSEPlayer". Start-up calls this before it creates those objects
// (their Instance clones the template; without it they are made bare, with a warning).
class PersistentObjectTemplates {
public:
    static void Register();
};
