#pragma once

// The status of a popup (and of the island scene controller).
enum class eUIStatus {
    Hide = 0,      // hidden
    Wait = 1,      // an opening or closing animation runs
    Show = 2,      // shown and idle
    TempHide = 3,  // faded out in place while another popup covers it
};
