#pragma once

// Kept for the banner operation, which does nothing.
struct BannerCallBack {};
