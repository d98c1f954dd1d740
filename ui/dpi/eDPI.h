#pragma once

// Screen-aspect bucket: the long-to-short side ratio x 100. 0 until the first SetDPI.
enum class eDPI {
    None = 0,
    DPI_4_3 = 133,
    DPI_3_2 = 150,
    DPI_16_10 = 160,
    DPI_16_9 = 178,
    DPI_18_9 = 200,
    DPI_195_90 = 217,
    DPI_21_9 = 233,
};
