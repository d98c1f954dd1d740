/*
 * Takes stamps from the wall clock, so they compare across runs.
 */
#include "data/credentials/StampedEntry.h"

#include <chrono>

int64_t CredentialStampNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
