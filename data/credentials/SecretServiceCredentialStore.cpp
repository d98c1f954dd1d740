/*
 * Keeps credentials as keyring items and turns libsecret's asynchronous calls into blocking ones
 * with a time limit. Open reaches the bus, then the service, and hands both to the store in a
 * Connection. Get, Set and Remove go through Read, Write and Erase, which hold the mutex, start a
 * call through RunBounded and collect its outcome with the matching finish function. RunBounded
 * runs the connection's private main context, where the call's callback and the timers arrive.
 * Items carry the time of their write, and the highest stamp wins on reading.
 */
#include "data/credentials/SecretServiceCredentialStore.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace {

// A unique_ptr runs its deleter only for a non-null pointer, so this and the deleters below need
// no null check of their own.
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using ObjectPtr = std::unique_ptr<T, ObjectUnref>;

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

struct HashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

struct ValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};

// Built once and kept for the whole run, as the calls take its address. Both attributes are
// strings, so the stamp travels as decimal text and WrittenOf parses it back. The entry with the
// null name ends the attribute list.
const SecretSchema& Schema() {
    static const SecretSchema schema = {SecretServiceCredentialStore::SchemaName,
                                        SECRET_SCHEMA_NONE,
                                        {{"entry", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"written", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return schema;
}

// One asynchronous call and where its end is told. Lives on the heap: a call that never ends keeps it.
struct Call {
    GMainContext* context = nullptr;
    GAsyncResult* result = nullptr;
    bool cancelled = false;
    bool abandoned = false;
};

// GLib lends the result only for the length of the callback, so a reference is taken here;
// RunBounded adopts it. A non-null result is also what ends its waiting loop.
void OnCallDone(GObject*, GAsyncResult* result, gpointer data) {
    auto* call = static_cast<Call*>(data);
    call->result = G_ASYNC_RESULT(g_object_ref(result));
}

// Borrowed pointers for the two timer callbacks. The timers must be destroyed before this or
// either target goes away.
struct CallTimers {
    GCancellable* cancellable;
    Call* call;
};

// How long a cancelled call may take to come back before it is given up.
constexpr guint kCancelGraceMs = 1000;

// Runs `start(cancellable, callback, data)` on the store's main context and waits for its end. At the
// time-out the call is cancelled; one that does not come back within the grace after that is given up
// (its data is kept for good, in case its callback still comes). Null when given up; `timedOut` tells
// a cancellation by the time-out.
template <typename Start>
ObjectPtr<GAsyncResult> RunBounded(GMainContext* context, std::chrono::milliseconds timeout, bool& timedOut,
                                   Start&& start) {
    auto call = std::make_unique<Call>();
    call->context = context;
    // GIO delivers a call's callback to the context that was the thread's default when the call
    // started. Without this push it would go to another context, and the loop below would wait
    // until the give-up timer.
    g_main_context_push_thread_default(context);
    ObjectPtr<GCancellable> cancellable(g_cancellable_new());
    auto timers = std::make_unique<CallTimers>(CallTimers{cancellable.get(), call.get()});

    GSource* cancelTimer = g_timeout_source_new(static_cast<guint>(timeout.count()));
    g_source_set_callback(
        cancelTimer,
        [](gpointer data) -> gboolean {
            auto* t = static_cast<CallTimers*>(data);
            // Cancelling only asks the operation to stop. The loop goes on until the callback
            // comes with its result or the second timer gives up.
            t->call->cancelled = true;
            g_cancellable_cancel(t->cancellable);
            return G_SOURCE_REMOVE;
        },
        timers.get(), nullptr);
    g_source_attach(cancelTimer, context);
    // Counted from the same start as the first timer: with a time-out of 5000 ms the cancel comes
    // at about 5000 ms and the give-up at about 6000 ms.
    GSource* giveUpTimer = g_timeout_source_new(static_cast<guint>(timeout.count()) + kCancelGraceMs);
    g_source_set_callback(
        giveUpTimer,
        [](gpointer data) -> gboolean {
            static_cast<CallTimers*>(data)->call->abandoned = true;
            return G_SOURCE_REMOVE;
        },
        timers.get(), nullptr);
    g_source_attach(giveUpTimer, context);

    start(cancellable.get(), &OnCallDone, call.get());
    // Each turn blocks until some source is ready. Both timers sit on this same context, so a
    // silent bus cannot keep the loop asleep past the give-up.
    while (call->result == nullptr && !call->abandoned)
        g_main_context_iteration(context, TRUE);

    // Destroying detaches a timer from the context, and the unref drops the reference held since
    // its creation. A timer that has already fired is destroyed by then, and doing it again has no
    // effect. Both must be gone before the function returns, because their callbacks point into
    // `timers`.
    g_source_destroy(cancelTimer);
    g_source_unref(cancelTimer);
    g_source_destroy(giveUpTimer);
    g_source_unref(giveUpTimer);
    g_main_context_pop_thread_default(context);
    // A call that still finishes within the grace gives both a result and a true flag. Callers
    // therefore judge success by the finish function and use the flag only to word the failure.
    timedOut = call->cancelled;
    ObjectPtr<GAsyncResult> result(call->result);
    if (call->result == nullptr) {
        // The callback may still come on a later call's turn of the context.
        (void)cancellable.release();
        (void)call.release();
    }
    return result;
}

// Runs what the context still holds (the last signals and releases of a closed proxy).
void Drain(GMainContext* context) {
    // Pushed so that asynchronous work started by a handler during the drain comes back to this
    // context as well.
    g_main_context_push_thread_default(context);
    // Runs only what is ready now and never waits for later events, so an idle context returns at
    // once.
    while (g_main_context_pending(context))
        g_main_context_iteration(context, FALSE);
    g_main_context_pop_thread_default(context);
}

// The time-out goes before the error, since a cancelled call's own error would only say that it
// was cancelled. A null error is worded the same way, which covers a call that was given up
// without a result.
std::string Reason(const GError* error, bool timedOut, std::chrono::milliseconds timeout) {
    if (timedOut || error == nullptr)
        return "no answer within " + std::to_string(timeout.count()) + " ms";
    return error->message != nullptr ? error->message : "unknown error";
}

// The session bus the environment names, without starting one: its address, or the user's bus socket.
bool SessionBusNamed(std::string& reason) {
    // A non-empty address is enough here; whether anything answers at it shows only when Open
    // connects.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0')
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') {
        struct stat info {};
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        // The path must be a socket, so a plain file or directory called "bus" does not count.
        // With XDG_RUNTIME_DIR set to /run/user/1000 the path tested is /run/user/1000/bus.
        if (::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode))
            return true;
    }
    reason = "no session bus (DBUS_SESSION_BUS_ADDRESS is unset and XDG_RUNTIME_DIR holds no bus)";
    return false;
}

std::unique_ptr<GHashTable, HashTableUnref> AttributesFor(const std::string& entry,
                                                          const std::string* written = nullptr) {
    // The table has no destroy functions and stores the bare pointers, so both strings must
    // outlive it. Callers keep them as locals declared before the table.
    std::unique_ptr<GHashTable, HashTableUnref> attributes(g_hash_table_new(g_str_hash, g_str_equal));
    g_hash_table_insert(attributes.get(), const_cast<char*>("entry"), const_cast<char*>(entry.c_str()));
    if (written != nullptr)
        g_hash_table_insert(attributes.get(), const_cast<char*>("written"),
                            const_cast<char*>(written->c_str()));
    return attributes;
}

// Frees the list links and drops the list's reference on each item; whoever keeps an item longer
// needs a reference of its own.
struct ItemListFree {
    void operator()(GList* items) const { g_list_free_full(items, g_object_unref); }
};
using ItemList = std::unique_ptr<GList, ItemListFree>;

// The time an item says it was written; 0 for an item without one (or with one that does not read).
int64_t WrittenOf(SecretItem* item) {
    std::unique_ptr<GHashTable, HashTableUnref> attributes(secret_item_get_attributes(item));
    const auto* text =
        attributes ? static_cast<const char*>(g_hash_table_lookup(attributes.get(), "written")) : nullptr;
    if (text == nullptr)
        return 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // The whole text must be a positive number: "1500" gives 1500, while "", "15x" and "-5" all
    // give 0 and so rank as the oldest.
    return end != text && *end == '\0' && value > 0 ? static_cast<int64_t>(value) : 0;
}

}  // namespace

struct SecretServiceCredentialStore::Connection {
    // Where the bus's answers and the proxy's signals come; run only during the store's calls.
    GMainContext* context = g_main_context_new();
    ObjectPtr<GDBusConnection> bus;
    ObjectPtr<SecretService> service;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // The proxy and the bus let go of their last references through the context.
        service.reset();
        Drain(context);
        bus.reset();
        Drain(context);
        g_main_context_unref(context);
    }
};

SecretServiceCredentialStore::Opened SecretServiceCredentialStore::Open(std::chrono::milliseconds timeout) {
    Opened opened;
    if (!SessionBusNamed(opened.reason))
        return opened;

    auto connection = std::make_unique<Connection>();
    bool timedOut = false;
    // Declared after `connection`, so on every return the result is released before the connection
    // drains and drops its context.
    ObjectPtr<GAsyncResult> result = RunBounded(connection->context, timeout, timedOut,
                                                [](GCancellable* cancellable, auto done, Call* call) {
                                                    g_bus_get(G_BUS_TYPE_SESSION, cancellable, done, call);
                                                });
    GError* error = nullptr;
    ObjectPtr<GDBusConnection> bus(result ? g_bus_get_finish(result.get(), &error) : nullptr);
    ErrorPtr busError(error);
    if (!bus) {
        opened.reason = "the session bus cannot be reached: " + Reason(busError.get(), timedOut, timeout);
        return opened;
    }
    // A bus that goes away ends this store's calls, not the game.
    g_dbus_connection_set_exit_on_close(bus.get(), FALSE);

    // Moved in before the second call, so that if the service does not open, the bus is still
    // released by ~Connection with its drain.
    connection->bus = std::move(bus);
    result = RunBounded(connection->context, timeout, timedOut,
                        [](GCancellable* cancellable, auto done, Call* call) {
                            // Opening the session here as well makes a service that cannot set one
                            // up fail in Open, rather than at the first read or write.
                            secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION,
                                                cancellable, done, call);
                        });
    // GLib expects a null error pointer going in. The earlier error, if there was one, already
    // belongs to `busError`.
    error = nullptr;
    ObjectPtr<SecretService> service(result ? secret_service_open_finish(result.get(), &error) : nullptr);
    ErrorPtr serviceError(error);
    if (!service) {
        opened.reason =
            "no Secret Service answers on the session bus: " + Reason(serviceError.get(), timedOut, timeout);
        return opened;
    }
    connection->service = std::move(service);
    // The only path that sets `store`; `reason` stays empty on it. The store keeps the same
    // time-out for its later calls.
    opened.store = std::make_unique<SecretServiceCredentialStore>(std::move(connection), timeout);
    return opened;
}

SecretServiceCredentialStore::SecretServiceCredentialStore(std::unique_ptr<Connection> connection,
                                                           std::chrono::milliseconds timeout)
    : connection_(std::move(connection)), timeout_(timeout) {}

// Defaulted here and not in the header because destroying the unique_ptr needs the complete
// Connection type.
SecretServiceCredentialStore::~SecretServiceCredentialStore() = default;

std::string SecretServiceCredentialStore::Get(std::string_view entry) const {
    const StampedEntry read = Read(entry);
    // An absent entry and a keyring that did not answer both come out as an empty string; Read
    // tells them apart.
    return read.state == StampedEntry::State::Held ? read.value : std::string();
}

bool SecretServiceCredentialStore::Set(std::string_view entry, std::string_view value) {
    // The stamp of the current time is what lets this value win over items left from earlier
    // writes.
    return Write(entry, value, CredentialStampNow());
}

bool SecretServiceCredentialStore::Remove(std::string_view entry) {
    return Erase(entry);
}

namespace {

// The entry's items (their secrets loaded and their collections unlocked when asked); nothing when the
// keyring did not answer.
std::optional<std::vector<ObjectPtr<SecretItem>>> Items(
    const SecretServiceCredentialStore::Connection& connection, std::chrono::milliseconds timeout,
    const std::string& entry, bool withSecrets, std::string& reason) {
    auto attributes = AttributesFor(entry);
    SecretService* service = connection.service.get();
    // Asks for all matches, since an entry can have several items. Unlocking may bring up a
    // prompt, so it is requested only together with the secrets; a listing for Write needs just
    // the attributes.
    const auto flags = static_cast<SecretSearchFlags>(
        SECRET_SEARCH_ALL | (withSecrets ? SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS : 0));
    bool timedOut = false;
    ObjectPtr<GAsyncResult> result = RunBounded(
        connection.context, timeout, timedOut, [&](GCancellable* cancellable, auto done, Call* call) {
            secret_service_search(service, &Schema(), attributes.get(), flags, cancellable, done, call);
        });
    GError* error = nullptr;
    ItemList found(result ? secret_service_search_finish(service, result.get(), &error) : nullptr);
    ErrorPtr searchError(error);
    // An empty list is a null pointer in GLib, so a null `found` alone is no failure. Only a
    // missing result or a set error is; no match gives an empty vector.
    if (!result || searchError) {
        reason = Reason(searchError.get(), timedOut, timeout);
        return std::nullopt;
    }
    std::vector<ObjectPtr<SecretItem>> items;
    // Takes a reference for each item, because `found` drops its own when this function returns.
    for (GList* link = found.get(); link != nullptr; link = link->next)
        items.emplace_back(SECRET_ITEM(g_object_ref(link->data)));
    return items;
}

bool DeleteItem(const SecretServiceCredentialStore::Connection& connection, std::chrono::milliseconds timeout,
                SecretItem* item, std::string& reason) {
    bool timedOut = false;
    ObjectPtr<GAsyncResult> result = RunBounded(connection.context, timeout, timedOut,
                                                [&](GCancellable* cancellable, auto done, Call* call) {
                                                    secret_item_delete(item, cancellable, done, call);
                                                });
    GError* error = nullptr;
    // A call that was given up has no result to finish, so it counts as not deleted.
    const bool deleted = result && secret_item_delete_finish(item, result.get(), &error);
    ErrorPtr deleteError(error);
    if (!deleted)
        reason = Reason(deleteError.get(), timedOut, timeout);
    return deleted;
}

}  // namespace

StampedEntry SecretServiceCredentialStore::Read(std::string_view entry) const {
    std::lock_guard lock(mutex_);
    const std::string name(entry);
    std::string reason;
    // Must stay alive to the end of the function: `newest` below is a bare pointer to one of these
    // items.
    const auto items = Items(*connection_, timeout_, name, true, reason);
    if (!items) {
        // The reason names the entry, never its value.
        engine::Log::Warning("SecretServiceCredentialStore: the keyring entry " + name +
                             " could not be read: " + reason);
        return StampedEntry::Unread();
    }
    SecretItem* newest = nullptr;
    // Starts below 0 so that an item without a stamp can still be chosen. Stamps 0, 1500 and 1200
    // pick 1500, a lone 0 picks that item, and of two equal stamps the first listed stays.
    int64_t newestStamp = -1;
    for (const auto& item : *items) {
        const int64_t stamp = WrittenOf(item.get());
        if (stamp > newestStamp) {
            newest = item.get();
            newestStamp = stamp;
        }
    }
    // The keyring answered and has no item, so this is Absent with stamp 0, not Unreadable.
    if (newest == nullptr)
        return {};
    std::unique_ptr<SecretValue, ValueUnref> value(secret_item_get_secret(newest));
    // The item exists but its secret was not loaded. Reporting Unreadable keeps the caller from
    // taking the entry for missing.
    if (!value) {
        engine::Log::Warning("SecretServiceCredentialStore: the keyring entry " + name +
                             " could not be read: the keyring stays locked");
        return StampedEntry::Unread();
    }
    gsize length = 0;
    // The bytes belong to `value`, so they are copied out before it is released. The length is
    // passed on, so a zero byte inside the secret does not cut it short.
    const gchar* bytes = secret_value_get(value.get(), &length);
    return {StampedEntry::State::Held, bytes != nullptr ? std::string(bytes, length) : std::string(),
            newestStamp};
}

bool SecretServiceCredentialStore::Write(std::string_view entry, std::string_view value, int64_t stamp) {
    // Comes before the lock because Erase takes `mutex_` itself, and a std::mutex must not be
    // locked twice by one thread.
    if (value.empty())
        return Erase(entry);
    std::lock_guard lock(mutex_);
    const std::string name(entry);
    const std::string written = std::to_string(stamp);
    const std::string label = "Brim: " + name;
    // libsecret replaces an item whose attributes are the same. With the stamp among them, a write
    // at a new time makes a new item and leaves the old one in place until the new one is stored.
    auto attributes = AttributesFor(name, &written);
    std::unique_ptr<SecretValue, ValueUnref> secret(
        secret_value_new(value.data(), static_cast<gssize>(value.size()), "text/plain"));
    SecretService* service = connection_->service.get();
    bool timedOut = false;
    ObjectPtr<GAsyncResult> result = RunBounded(
        connection_->context, timeout_, timedOut, [&](GCancellable* cancellable, auto done, Call* call) {
            secret_service_store(service, &Schema(), attributes.get(), SECRET_COLLECTION_DEFAULT,
                                 label.c_str(), secret.get(), cancellable, done, call);
        });
    GError* error = nullptr;
    const bool stored = result && secret_service_store_finish(service, result.get(), &error);
    ErrorPtr storeError(error);
    if (!stored) {
        engine::Log::Warning("SecretServiceCredentialStore: the keyring entry " + name +
                             " could not be stored: " + Reason(storeError.get(), timedOut, timeout_));
        // Nothing has been deleted at this point, so the entry's earlier items are left as they
        // were.
        return false;
    }
    // The items of earlier writes go; one that stays is older and loses to this one.
    std::string reason;
    const auto items = Items(*connection_, timeout_, name, false, reason);
    if (!items) {
        engine::Log::Warning("SecretServiceCredentialStore: the older items of the keyring entry " + name +
                             " could not be listed: " + reason);
        // The new value is already stored, so a failed clean-up is logged and the write still
        // counts as done. The same holds for each failed delete below.
        return true;
    }
    for (const auto& item : *items) {
        // Keeps the item just written, recognised by its stamp. After a write at 2000, items at
        // 1500 and 0 are deleted and the one at 2000 stays.
        if (WrittenOf(item.get()) == stamp)
            continue;
        if (!DeleteItem(*connection_, timeout_, item.get(), reason))
            engine::Log::Warning("SecretServiceCredentialStore: an older item of the keyring entry " + name +
                                 " could not be deleted: " + reason);
    }
    return true;
}

bool SecretServiceCredentialStore::Erase(std::string_view entry) {
    std::lock_guard lock(mutex_);
    const std::string name(entry);
    // Leaves "written" out, so the match covers the entry's items whatever their stamp.
    auto attributes = AttributesFor(name);
    SecretService* service = connection_->service.get();
    bool timedOut = false;
    ObjectPtr<GAsyncResult> result = RunBounded(
        connection_->context, timeout_, timedOut, [&](GCancellable* cancellable, auto done, Call* call) {
            secret_service_clear(service, &Schema(), attributes.get(), cancellable, done, call);
        });
    GError* error = nullptr;
    // False without an error: there was nothing to remove.
    if (result)
        (void)secret_service_clear_finish(service, result.get(), &error);
    ErrorPtr clearError(error);
    // Success is judged by the error and not by the finish function's return value, so erasing an
    // entry that was never stored returns true.
    if (!result || clearError) {
        engine::Log::Warning("SecretServiceCredentialStore: the keyring entry " + name +
                             " could not be removed: " + Reason(clearError.get(), timedOut, timeout_));
        return false;
    }
    return true;
}
