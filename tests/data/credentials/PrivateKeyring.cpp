/*
 * Runs a session bus and, unless told otherwise, a Secret Service daemon as child processes of a
 * test, and queries that service over D-Bus. The constructor prepares folders, runtime link and
 * bus configuration, then starts the bus, sets the environment variable and starts the keyring
 * daemon; a step that cannot go on leaves its reason in failure_. After a daemon starts, a loop
 * polls until it answers, dies or runs out of time. Queries open connections of their own through
 * Connect and CallSecrets.
 */
#include "tests/data/credentials/PrivateKeyring.h"

#include <gio/gio.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace data_test {

namespace {

// Bounds on a daemon that never gets ready: the test fails then, it does not wait for ever.
constexpr auto kReadyBound = std::chrono::seconds(60);
constexpr gint kCallTimeoutMs = 5000;

// Copies the value at once, because a later setenv may invalidate getenv's pointer. Unset gives
// nullopt and empty gives "", a difference ScopedEnvironment needs to restore the old state.
std::optional<std::string> Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// Gives the first executable match in PATH, or an empty string. An empty folder means the current
// one: "/usr/bin::/opt" is tried as /usr/bin (start 0, end 8), "." (start 9, end 9) and /opt
// (start 10, no further colon).
std::string ProgramPath(const std::string& name) {
    const std::string path = Environment("PATH").value_or("/usr/bin:/bin");
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find(':', start);
        const std::string folder =
            path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

struct ConnectionUnref {
    void operator()(GDBusConnection* connection) const {
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
    }
};
using Connection = std::unique_ptr<GDBusConnection, ConnectionUnref>;

// Returns null on failure and drops the error text, since WaitForBus expects failures while the
// daemon is still starting.
Connection Connect(const std::string& address) {
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (error != nullptr)
        g_error_free(error);
    return Connection(connection);
}

// Gives a reply the caller must unref, or null after an error or timeout. Freshly built parameters
// are floating and the call takes them over, so callers do not free them. GLib treats a reply of
// another type than replyType as an error.
GVariant* CallSecrets(GDBusConnection* connection, const char* method, GVariant* parameters,
                      const char* replyType) {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        connection, "org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service",
        method, parameters, G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs,
        nullptr, &error);
    if (error != nullptr)
        g_error_free(error);
    return reply;
}

}  // namespace

// Reads the old value through name_, as the parameter has been moved from by then; this relies on
// name_ being declared before old_.
ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), old_(Environment(name_)) {
    if (value)
        ::setenv(name_.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

ScopedEnvironment::~ScopedEnvironment() {
    if (old_)
        ::setenv(name_.c_str(), old_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

// An early return leaves a partly built object that the destructor can still take down, as it
// tests keyring_, bus_ and runtimeLink_ before use.
PrivateKeyring::PrivateKeyring(const std::filesystem::path& folder, Service service) : folder_(folder) {
    // Process id and count keep names apart between test processes and between instances. The
    // first instance in process 4711 gets a bus name ending in 4711-0; count is then 1, so count -
    // 1 gives the link the same ending.
    static std::atomic<int> count{0};
    // An abstract socket: no path to outgrow the socket name's limit, nothing left on disk.
    address_ = "unix:abstract=/brim-test-bus-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
    for (const char* sub : {"home", "data", "config", "cache", "runtime"})
        std::filesystem::create_directories(folder_ / sub);
    ::chmod((folder_ / "runtime").c_str(), 0700);
    // The daemon's control socket lives in the runtime folder, and a socket's path is short: the
    // daemon reaches the folder through a short link.
    runtimeLink_ = std::filesystem::temp_directory_path() /
                   ("brim-keyring-" + std::to_string(::getpid()) + "-" + std::to_string(count - 1));
    std::error_code linkError;
    // Creating a symlink fails when the name is taken, and a killed process with the same id may
    // have left one.
    std::filesystem::remove(runtimeLink_, linkError);
    std::filesystem::create_directory_symlink(folder_ / "runtime", runtimeLink_, linkError);
    if (linkError) {
        failure_ = "cannot link " + runtimeLink_.string() + ": " + linkError.message();
        return;
    }

    const std::string busProgram = ProgramPath("dbus-daemon");
    const std::string keyringProgram = ProgramPath("gnome-keyring-daemon");
    if (busProgram.empty() || (service == Service::Keyring && keyringProgram.empty())) {
        failure_ = "dbus-daemon or gnome-keyring-daemon is not installed (scripts/packages.txt)";
        return;
    }
    {
        // The inner scope closes the stream, so the configuration is written out before
        // dbus-daemon opens it.
        std::ofstream config(folder_ / "bus.conf");
        config << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                  " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                  "<busconfig><type>session</type><listen>"
               << address_.substr(0, address_.find(',')) << "</listen>"
               << "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    }
    // With --nofork the daemon stays the direct child, so bus_ stands for the bus itself and not
    // for a launcher that has exited.
    bus_ = std::make_unique<net_test::ChildProcess>(
        std::vector<std::string>{busProgram, "--config-file=" + (folder_ / "bus.conf").string(), "--nofork",
                                 "--nopidfile"},
        DaemonEnvironment(), folder_ / "dbus-daemon.log");
    busAddress_ = std::make_unique<ScopedEnvironment>("DBUS_SESSION_BUS_ADDRESS", address_);
    if (!WaitForBus())
        return;
    if (service == Service::None)
        return;
    StartKeyring();
}

bool PrivateKeyring::StartKeyring() {
    const std::string keyringProgram = ProgramPath("gnome-keyring-daemon");
    if (keyringProgram.empty()) {
        failure_ = "gnome-keyring-daemon is not installed (scripts/packages.txt)";
        return false;
    }
    // An earlier daemon would still own the org.freedesktop.secrets name, so it must go before its
    // successor can take it.
    StopKeyring();
    // The login keyring's password comes on standard input; the shell gives way to the daemon.
    {
        std::ofstream password(folder_ / "keyring-password");
        password << "brim-test-keyring";
    }
    // After the script, sh takes the next two arguments as $0 and $1, so paths with spaces need no
    // escaping. Because exec keeps the process id, signals sent through keyring_ reach the daemon
    // and not a shell.
    keyring_ = std::make_unique<net_test::ChildProcess>(
        std::vector<std::string>{"/bin/sh", "-c",
                                 "exec \"$0\" --foreground --unlock --components=secrets < \"$1\"",
                                 keyringProgram, (folder_ / "keyring-password").string()},
        DaemonEnvironment(), folder_ / "gnome-keyring-daemon.log");
    return WaitForDefaultCollection();
}

std::vector<std::pair<std::string, std::string>> PrivateKeyring::DaemonEnvironment() const {
    return {
        {"HOME", (folder_ / "home").string()},
        {"XDG_DATA_HOME", (folder_ / "data").string()},
        {"XDG_CONFIG_HOME", (folder_ / "config").string()},
        {"XDG_CACHE_HOME", (folder_ / "cache").string()},
        {"XDG_RUNTIME_DIR", runtimeLink_.string()},
        {"DBUS_SESSION_BUS_ADDRESS", address_},
    };
}

// Stops the keyring daemon while its bus is still up, then the bus, and puts the variable back
// after both. Removing the link leaves the runtime folder behind it in place.
PrivateKeyring::~PrivateKeyring() {
    StopKeyring();
    if (bus_)
        bus_->Stop();
    busAddress_.reset();
    std::error_code error;
    if (!runtimeLink_.empty())
        std::filesystem::remove(runtimeLink_, error);
}

// A process halted by SIGSTOP does not act on a termination request until it is continued, so a
// stalled daemon is resumed before Stop.
void PrivateKeyring::StopKeyring() {
    if (!keyring_)
        return;
    ResumeKeyring();
    keyring_->Stop();
}

// The halted daemon keeps its bus connection and name, so a CallSecrets call is not refused at
// once but runs into the 5 second timeout.
void PrivateKeyring::StallKeyring() {
    if (keyring_)
        keyring_->Signal(SIGSTOP);
}

void PrivateKeyring::ResumeKeyring() {
    if (keyring_)
        keyring_->Signal(SIGCONT);
}

// DBUS_SESSION_BUS_ADDRESS still names the stopped bus afterwards, so it does not fall back to the
// user's own session bus.
void PrivateKeyring::StopBus() {
    if (bus_)
        bus_->Stop();
}

bool PrivateKeyring::LockDefaultCollection() {
    Connection connection = Connect(address_);
    if (!connection)
        return false;
    GVariant* alias = CallSecrets(connection.get(), "ReadAlias", g_variant_new("(s)", "default"), "(o)");
    if (alias == nullptr)
        return false;
    const gchar* path = nullptr;
    g_variant_get(alias, "(&o)", &path);
    // "&o" lends a pointer into alias, so the path is copied before the unref. The service answers
    // "/" when no collection has the alias.
    const std::string collection = path != nullptr ? path : "/";
    g_variant_unref(alias);
    if (collection == "/")
        return false;
    const gchar* objects[] = {collection.c_str()};
    GVariant* reply = CallSecrets(connection.get(), "Lock",
                                  g_variant_new("(@ao)", g_variant_new_objv(objects, 1)), "(aoo)");
    if (reply == nullptr)
        return false;
    GVariant* locked = g_variant_get_child_value(reply, 0);
    // The reply's first member lists the objects locked without a prompt; one was asked for, so
    // one must come back.
    const bool done = g_variant_n_children(locked) == 1;
    g_variant_unref(locked);
    g_variant_unref(reply);
    return done;
}

bool PrivateKeyring::WaitForBus() {
    const auto end = std::chrono::steady_clock::now() + kReadyBound;
    while (std::chrono::steady_clock::now() < end) {
        // Checked before connecting, so a daemon that dies at start is reported at once and not
        // after 60 seconds.
        if (!bus_->Running()) {
            failure_ = "dbus-daemon ended (" + (folder_ / "dbus-daemon.log").string() + ")";
            return false;
        }
        if (Connect(address_))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    failure_ = "the private bus never answered";
    return false;
}

bool PrivateKeyring::WaitForDefaultCollection() {
    const auto end = std::chrono::steady_clock::now() + kReadyBound;
    // One connection serves the whole wait. If it cannot be made, the loop is skipped and the
    // failure is reported without waiting.
    Connection connection = Connect(address_);
    while (connection && std::chrono::steady_clock::now() < end) {
        if (!keyring_->Running()) {
            failure_ = "gnome-keyring-daemon ended (" + (folder_ / "gnome-keyring-daemon.log").string() + ")";
            return false;
        }
        // Ready once the default alias names the unlocked login collection.
        if (GVariant* reply =
                CallSecrets(connection.get(), "ReadAlias", g_variant_new("(s)", "default"), "(o)")) {
            const gchar* path = nullptr;
            g_variant_get(reply, "(&o)", &path);
            const bool named = path != nullptr && std::string(path) != "/";
            g_variant_unref(reply);
            if (named)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    failure_ = "the keyring's default collection never answered";
    return false;
}

// Adds unlocked and locked matches, so an item in a locked collection still counts: one unlocked
// and none locked gives 1. No match gives 0, as distinct from -1 for no connection or no reply.
int PrivateKeyring::ItemsOf(const std::string& schema, const std::string& entry) const {
    Connection connection = Connect(address_);
    if (!connection)
        return -1;
    GVariantBuilder attributes;
    g_variant_builder_init(&attributes, G_VARIANT_TYPE("a{ss}"));
    g_variant_builder_add(&attributes, "{ss}", "xdg:schema", schema.c_str());
    g_variant_builder_add(&attributes, "{ss}", "entry", entry.c_str());
    GVariant* reply =
        CallSecrets(connection.get(), "SearchItems", g_variant_new("(a{ss})", &attributes), "(aoao)");
    if (reply == nullptr)
        return -1;
    GVariant* unlocked = g_variant_get_child_value(reply, 0);
    GVariant* locked = g_variant_get_child_value(reply, 1);
    const int count = static_cast<int>(g_variant_n_children(unlocked) + g_variant_n_children(locked));
    g_variant_unref(unlocked);
    g_variant_unref(locked);
    g_variant_unref(reply);
    return count;
}

}  // namespace data_test
