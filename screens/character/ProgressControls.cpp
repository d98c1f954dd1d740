/*
 * Looks up the play and finish settings for a mode and argument; a false return leaves controls
 * untouched.
 */
#include "screens/character/ProgressControls.h"

bool ProgressControls::For(int mode, int argument, ProgressControls& controls) {
    if (mode == 0) {
        switch (argument) {
            case -1:
                controls = {true, true, 1.0f, false};
                return true;
            case 0:
                controls = {true, false, 0.5f, false};
                return true;
            case 1:
                // The hidden play button keeps the caller's alpha: the old PlayAlpha is read
                // before the assignment overwrites controls.
                controls = {false, false, controls.PlayAlpha, true};
                return true;
            default:
                return false;
        }
    }
    if (mode == 1 && (argument == -1 || argument == 0 || argument == 1)) {
        controls = {false, false, controls.PlayAlpha, argument == 1};
        return true;
    }
    return false;
}
