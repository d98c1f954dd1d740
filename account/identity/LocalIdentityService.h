#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "account/identity/IIdentityClient.h"
#include "account/identity/PasswordHasher.h"

// The desktop stand-in for the hosted identity service: accounts of this device's data folder
// (LocalIdentityStore: e-mail, salted slow password hashes, guests), identity tokens signed with a
// development key (IdentityToken), and the service's error codes. Requests run one after another on
// a worker thread; their tasks resume on the main thread. Provider credentials (Facebook, Google,
// Twitter, Apple) cannot be checked here: they are refused with OperationNotAllowed. A password-reset
// request is answered as the hosted service answers it, but no mail leaves the device.
class LocalIdentityService final : public IIdentityClient {
public:
    static constexpr const char* FolderName = "Identity";
    static constexpr double DefaultTokenLifetimeSeconds = 3600.0;
    // A token this close to its expiry is issued anew.
    static constexpr double RefreshMarginSeconds = 300.0;
    static constexpr size_t MinPasswordLength = 6;
    static constexpr size_t MaxPasswordLength = 4096;

    struct Options {
        // Default: the "Identity" folder of the data folder as it is at construction.
        std::optional<std::filesystem::path> folder;
        // The development signing key; empty: a random key of this run (tokens then verify nowhere else).
        std::string signingKey;
        int passwordIterations = PasswordHasher::DefaultIterations;
        double tokenLifetimeSeconds = DefaultTokenLifetimeSeconds;
    };

    explicit LocalIdentityService(Options options);
    ~LocalIdentityService() override;

    engine::Task<IdentityOutcome> CreateUserWithEmailAndPassword(std::string email,
                                                                 std::string password) override;
    engine::Task<IdentityOutcome> SignInWithEmailAndPassword(std::string email,
                                                             std::string password) override;
    engine::Task<IdentityOutcome> SignInAnonymously() override;
    engine::Task<IdentityOutcome> SignInWithCredential(IdentityCredential credential) override;
    engine::Task<IdentityOutcome> LinkWithCredential(IdentityCredential credential) override;
    engine::Task<IdentityOutcome> SendPasswordResetEmail(std::string email) override;
    engine::Task<IdentityOutcome> DeleteCurrentUser() override;
    std::shared_ptr<IAuthUser> CurrentUser() const override { return current_; }
    void SignOut() override;

    std::filesystem::path Folder() const;

    class Core;

private:
    class User;
    engine::Task<IdentityOutcome> SignInWith(std::function<std::string(Core&)> request);

    std::shared_ptr<Core> core_;
    std::shared_ptr<IAuthUser> current_;
};
