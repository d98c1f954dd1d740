#pragma once

// Kept for the interstitial operation, which does nothing.
struct InterstitialCallBack {};
