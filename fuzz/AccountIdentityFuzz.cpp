// libFuzzer target for what the identity stand-ins read from outside: a presented identity token (the
// development server checks every call's), the development settings, and the local identity service's
// account document. Any input must verify or be refused, read or be kept aside, without a crash; a
// token issued from the input's text must verify back to the same claims.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "account/identity/DevelopmentSettings.h"
#include "account/identity/IdentityToken.h"
#include "account/identity/LocalIdentityStore.h"
#include "fuzz/FuzzScratch.h"

namespace {

constexpr const char* kKey = "fuzzing-signing-key-0123456789abcdef";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int64_t now = 1'800'000'000;

    if (IdentityToken::Verify(text, kKey, now) && text.size() > IdentityToken::MaxTokenLength)
        std::abort();
    std::string error;
    if (!DevelopmentSettings::Parse(text, &error) && error.empty())
        std::abort();

    // The claims' texts from the input (its printable characters): what is issued verifies to the same.
    std::string printable;
    for (char c : text) {
        if (c >= 0x20 && c < 0x7F)
            printable += c;
    }
    const std::string user = printable.substr(0, std::min<size_t>(printable.size(), 64));
    if (!user.empty()) {
        const IdentityToken::Claims claims{user, printable.substr(user.size(), 32), now, now + 60};
        const auto verified = IdentityToken::Verify(IdentityToken::Issue(claims, kKey), kKey, now);
        if (!verified || verified->userId != claims.userId || verified->provider != claims.provider)
            std::abort();
    }

    // The account document as the service finds it at start-up.
    const std::filesystem::path& folder = fuzz::FreshScratch();
    fuzz::WriteFile(folder / LocalIdentityStore::FileName, text);
    LocalIdentityStore store(folder);
    store.FindByEmail("wren@isle.example");
    store.FindById(store.GuestUserId());
    return 0;
}
