/*
 * Reads the account document into a vector on first use, answers lookups from that vector and
 * writes all of it back when Save is called. Changes made through Add, Remove, SetGuestUserId or a
 * returned pointer stay in memory until then. AccountOf and JsonOf convert between a record and
 * its JSON form. A single record that AccountOf refuses makes the whole document unusable: the
 * store then tries to keep the old content aside and goes on empty.
 */
#include "account/identity/LocalIdentityStore.h"

#include <algorithm>
#include <system_error>

#include "account/identity/SecureRandom.h"
#include "engine/base/Log.h"
#include "engine/storage/KeptAside.h"
#include "engine/storage/OwnerOnly.h"
#include "engine/storage/TextFile.h"
#include "engine/text/JsonText.h"

namespace {

// Written by Save. EnsureLoaded does not look at it, so raising it does not change how a file is
// read.
constexpr int DocumentVersion = 1;

// Folds only A to Z, so "Bob" equals "bOB", while accented letters in UTF-8 must match byte for
// byte.
bool SameEmail(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// A missing field, one of another type and an overlong one all give nullopt. The limit counts
// bytes and is inclusive: with 128, a value of 128 bytes passes and one of 129 is refused.
std::optional<std::string> StringOf(const engine::OrderedJson& object, const char* name, size_t limit) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    const std::string& value = found->get_ref<const std::string&>();
    if (value.size() > limit)
        return std::nullopt;
    return value;
}

// UserId and Email decide whether a record is accepted; Anonymous and Created fall back to their
// defaults when they are absent or of another type.
std::optional<LocalIdentityAccount> AccountOf(const engine::OrderedJson& user) {
    if (!user.is_object())
        return std::nullopt;
    LocalIdentityAccount account;
    const auto id = StringOf(user, "UserId", 128);
    const auto email = StringOf(user, "Email", LocalIdentityStore::MaxEmailLength);
    // An empty e-mail is valid, since guests have none, but the field itself must be there.
    if (!id || id->empty() || !email)
        return std::nullopt;
    account.UserId = *id;
    account.Email = *email;
    if (const auto anonymous = user.find("Anonymous"); anonymous != user.end() && anonymous->is_boolean())
        account.Anonymous = anonymous->get<bool>();
    if (const auto created = user.find("Created"); created != user.end() && created->is_number_integer())
        account.Created = created->get<int64_t>();
    // An absent or null Password gives an account without one. An object must be complete, or the
    // record is refused.
    if (const auto password = user.find("Password"); password != user.end() && password->is_object()) {
        PasswordHasher::Hash hash;
        const auto kdf = StringOf(*password, "Kdf", 64);
        const auto salt = StringOf(*password, "Salt", 128);
        const auto value = StringOf(*password, "Hash", 128);
        const auto iterations = password->find("Iterations");
        if (!kdf || !salt || !value || iterations == password->end() || !iterations->is_number_integer())
            return std::nullopt;
        hash.kdf = *kdf;
        hash.salt = *salt;
        hash.hash = *value;
        const auto count = iterations->get<int64_t>();
        // A count outside the range becomes 0 before the cast to int can overflow. For example,
        // 20000000 is stored as 0, which lies below MinIterations, so the account loads but
        // Matches refuses every password for it.
        hash.iterations = count > PasswordHasher::MaxIterations || count < 0 ? 0 : static_cast<int>(count);
        account.Password = hash;
    }
    return account;
}

// The field names must stay the same as those AccountOf reads, or saved accounts are refused or
// lose values at the next load.
engine::OrderedJson JsonOf(const LocalIdentityAccount& account) {
    engine::OrderedJson user;
    user["UserId"] = account.UserId;
    user["Email"] = account.Email;
    user["Anonymous"] = account.Anonymous;
    user["Created"] = account.Created;
    if (account.Password) {
        engine::OrderedJson password;
        password["Kdf"] = account.Password->kdf;
        password["Iterations"] = account.Password->iterations;
        password["Salt"] = account.Password->salt;
        password["Hash"] = account.Password->hash;
        user["Password"] = password;
    } else {
        user["Password"] = nullptr;
    }
    return user;
}

}  // namespace

LocalIdentityStore::LocalIdentityStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

void LocalIdentityStore::NarrowMode(const std::filesystem::path& file) const {
    engine::OwnerOnly::NarrowFolder(folder_);
    engine::OwnerOnly::NarrowFile(file, FileMode);
}

// Does not compare the id with existing accounts; uniqueness rests on 28 random characters out of
// 62, about 166 bits.
std::string LocalIdentityStore::NewUserId() {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    while (id.size() < 28) {
        // About 31 of 32 bytes are usable on average, so one batch normally suffices and the outer
        // loop covers the rest. Byte 63 gives index 1, "B"; byte 250 is skipped.
        for (uint8_t byte : SecureRandom::Bytes(32)) {
            // 248 = 4 * 62: no bias.
            if (byte < 248 && id.size() < 28)
                id += Alphabet[byte % 62];
        }
    }
    return id;
}

void LocalIdentityStore::EnsureLoaded() {
    if (loaded_)
        return;
    // Set before reading, so a failed load is not tried again and later calls work on the empty
    // store.
    loaded_ = true;
    const std::filesystem::path file = FilePath();
    std::error_code code;
    const auto size = std::filesystem::file_size(file, code);
    // Checked by size first, so that a file over 8 MiB is not read into memory. If the size cannot
    // be had, Read decides, which also covers a missing file.
    const bool tooLarge = !code && size > MaxFileBytes;
    const engine::FileReadResult fileRead =
        tooLarge ? engine::FileReadResult{} : engine::TextFile::Read(file);
    if (!tooLarge && fileRead.failure == engine::FileReadFailure::Missing)
        return;  // no accounts yet
    if (!fileRead) {
        // Renamed aside whole: the next write would otherwise drop every account in it.
        const engine::KeptAsideResult kept = engine::KeptAside::MoveAside(file);
        engine::Log::Warning(
            "LocalIdentityService: the account file " +
            (tooLarge ? std::string("is too large") : "cannot be read (" + fileRead.error + ")") +
            (kept ? "; kept as " + kept.path.string() : "; it could not be kept aside"));
        return;
    }
    // Found readable by others (an older version, a copy): narrowed like the credentials.
    NarrowMode(file);
    const std::optional<std::string> text = std::string(fileRead.bytes->begin(), fileRead.bytes->end());
    std::optional<engine::OrderedJson> document = engine::JsonText::Parse(*text);
    const auto users =
        document && document->is_object() ? document->find("Users") : engine::OrderedJson::iterator{};
    // The order matters: users is compared and dereferenced only once the document is known to be
    // an object, because otherwise it is a default iterator.
    bool usable = document && document->is_object() && users != document->end() && users->is_array() &&
                  users->size() <= MaxUsers;
    // Collected apart from users_, so a bad third record out of five leaves no half-loaded list
    // that a later Save would write as the full one.
    std::vector<LocalIdentityAccount> read;
    if (usable) {
        for (const engine::OrderedJson& user : *users) {
            std::optional<LocalIdentityAccount> account = AccountOf(user);
            if (!account) {
                usable = false;
                break;
            }
            read.push_back(std::move(*account));
        }
    }
    if (!usable) {
        const engine::KeptAsideResult kept = engine::KeptAside::Keep(file, *text);
        engine::Log::Warning(
            std::string("LocalIdentityService: the account file does not read; ") +
            (kept ? "kept as " + kept.path.string() : std::string("it could not be kept aside")));
        return;
    }
    users_ = std::move(read);
    // A missing or overlong id leaves the guest empty without making the document unusable. The id
    // is not compared with the loaded users.
    if (const auto guest = StringOf(*document, "GuestUserId", 128))
        guestUserId_ = *guest;
}

LocalIdentityAccount* LocalIdentityStore::FindById(std::string_view userId) {
    EnsureLoaded();
    for (LocalIdentityAccount& account : users_) {
        if (account.UserId == userId)
            return &account;
    }
    return nullptr;
}

LocalIdentityAccount* LocalIdentityStore::FindByEmail(std::string_view email) {
    EnsureLoaded();
    // Guests are stored with an empty e-mail, so an empty search would otherwise return the first
    // of them.
    if (email.empty())
        return nullptr;
    for (LocalIdentityAccount& account : users_) {
        if (SameEmail(account.Email, email))
            return &account;
    }
    return nullptr;
}

// Stores the account as given: id and e-mail are not checked for duplicates, and the lookups
// return the first match.
LocalIdentityAccount* LocalIdentityStore::Add(LocalIdentityAccount account) {
    EnsureLoaded();
    if (users_.size() >= MaxUsers)
        return nullptr;
    users_.push_back(std::move(account));
    // Points into the vector, like the results of the lookups. The next Add or Remove can move the
    // elements, so the pointer must not be kept across them.
    return &users_.back();
}

// The view must not refer to a string inside a stored account, because erasing moves or destroys
// those strings while the id is still being compared.
bool LocalIdentityStore::Remove(std::string_view userId) {
    EnsureLoaded();
    const auto before = users_.size();
    std::erase_if(users_, [userId](const LocalIdentityAccount& account) { return account.UserId == userId; });
    // Otherwise the guest id would go on naming an account that no longer exists.
    if (guestUserId_ == userId)
        guestUserId_.clear();
    return users_.size() != before;
}

std::string LocalIdentityStore::GuestUserId() {
    EnsureLoaded();
    return guestUserId_;
}

void LocalIdentityStore::SetGuestUserId(std::string userId) {
    EnsureLoaded();
    guestUserId_ = std::move(userId);
}

bool LocalIdentityStore::Save() {
    // Without this, a Save before any lookup would replace the existing file with an empty list.
    EnsureLoaded();
    std::error_code code;
    // The error code is not examined; the outcome of the write below decides what Save returns.
    std::filesystem::create_directories(folder_, code);
    engine::OwnerOnly::NarrowFolder(folder_);
    engine::OrderedJson document;
    document["Version"] = DocumentVersion;
    document["GuestUserId"] = guestUserId_;
    engine::OrderedJson users = engine::OrderedJson::array();
    for (const LocalIdentityAccount& account : users_)
        users.push_back(JsonOf(account));
    document["Users"] = std::move(users);
    const std::filesystem::path file = FilePath();
    const engine::FileWriteResult written =
        engine::TextFile::WriteText(file, engine::JsonText::Dump(document), FileMode);
    if (!written) {
        engine::Log::Warning("LocalIdentityService: the account file could not be written: " + written.error);
        return false;
    }
    NarrowMode(file);
    return true;
}
