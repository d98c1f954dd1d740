/*
 * Plays a Secret Service on a bus from a thread with its own GLib main context and connection. The
 * constructor starts the thread and waits until Run has registered the objects and asked for the
 * service's name, or has failed. Run then drives the context, and GDBus hands each incoming call
 * to OnCall on that same thread. New items are acknowledged and counted while searches come back
 * empty, so a client sees its writes succeed and its reads find nothing. The destructor sets a
 * flag, wakes the context and joins the thread.
 */
#include "tests/data/credentials/FakeSecretService.h"

#include <gio/gio.h>

#include <chrono>
#include <mutex>

namespace data_test {

namespace {

// Run picks the interfaces by position: 0 is the service, 1 the collection, 2 the session, so
// their order here matters. GDBus also checks incoming arguments against these signatures before
// it calls OnCall, which is why the handler unpacks them without checking types.
constexpr const char* kIntrospection = R"xml(<node>
  <interface name="org.freedesktop.Secret.Service">
    <method name="OpenSession">
      <arg name="algorithm" type="s" direction="in"/><arg name="input" type="v" direction="in"/>
      <arg name="output" type="v" direction="out"/><arg name="result" type="o" direction="out"/>
    </method>
    <method name="SearchItems">
      <arg name="attributes" type="a{ss}" direction="in"/>
      <arg name="unlocked" type="ao" direction="out"/><arg name="locked" type="ao" direction="out"/>
    </method>
    <method name="Unlock">
      <arg name="objects" type="ao" direction="in"/>
      <arg name="unlocked" type="ao" direction="out"/><arg name="prompt" type="o" direction="out"/>
    </method>
    <method name="GetSecrets">
      <arg name="items" type="ao" direction="in"/><arg name="session" type="o" direction="in"/>
      <arg name="secrets" type="a{o(oayays)}" direction="out"/>
    </method>
    <method name="ReadAlias">
      <arg name="name" type="s" direction="in"/><arg name="collection" type="o" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.Secret.Collection">
    <method name="CreateItem">
      <arg name="properties" type="a{sv}" direction="in"/><arg name="secret" type="(oayays)" direction="in"/>
      <arg name="replace" type="b" direction="in"/>
      <arg name="item" type="o" direction="out"/><arg name="prompt" type="o" direction="out"/>
    </method>
    <method name="SearchItems">
      <arg name="attributes" type="a{ss}" direction="in"/><arg name="results" type="ao" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.Secret.Session">
    <method name="Close"/>
  </interface>
</node>)xml";

constexpr const char* kFakeCollection = "/org/freedesktop/secrets/collection/login";
constexpr const char* kFakeSession = "/org/freedesktop/secrets/session/s1";

// Returns a floating reference that the enclosing g_variant_new takes over, so each use needs a
// fresh call; one result must not be shared between two replies.
GVariant* EmptyPaths() {
    return g_variant_new_objv(nullptr, 0);
}

// Each invocation must be answered exactly once, and the answering call takes ownership of it.
// That is why every handled method returns right after its reply and only unmatched ones reach the
// error at the end.
void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar* interface, const gchar* method,
            GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* service = static_cast<FakeSecretService*>(data);
    const std::string name = method;
    const std::string on = interface;
    if (on == "org.freedesktop.Secret.Service") {
        if (name == "OpenSession") {
            const gchar* algorithm = nullptr;
            GVariant* input = nullptr;
            // "&s" borrows the string from parameters, so it is not freed; "v" hands out a new
            // reference, which is released below.
            g_variant_get(parameters, "(&sv)", &algorithm, &input);
            g_variant_unref(input);
            if (std::string(algorithm) != "plain") {
                g_dbus_method_invocation_return_dbus_error(
                    invocation, "org.freedesktop.DBus.Error.NotSupported", "only plain sessions");
                return;
            }
            // "@v" needs a value whose own type is variant, hence the extra wrapping. The session
            // path returned is the one on which Run registers the Close method.
            g_dbus_method_invocation_return_value(
                invocation,
                g_variant_new("(@vo)", g_variant_new_variant(g_variant_new_string("")), kFakeSession));
            return;
        }
        // Both the unlocked and the locked list are empty, so even an item just created is not
        // found.
        if (name == "SearchItems") {
            g_dbus_method_invocation_return_value(invocation,
                                                  g_variant_new("(@ao@ao)", EmptyPaths(), EmptyPaths()));
            return;
        }
        // In the Secret Service protocol the path "/" as a prompt means that no prompt is needed,
        // so the client does not wait for a user.
        if (name == "Unlock") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(@aoo)", EmptyPaths(), "/"));
            return;
        }
        // An array without children has nothing to infer its type from, so the element type is
        // passed explicitly.
        if (name == "GetSecrets") {
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(@a{o(oayays)})",
                                          g_variant_new_array(G_VARIANT_TYPE("{o(oayays)}"), nullptr, 0)));
            return;
        }
        // The alias asked for is not looked at: each name leads to the same collection.
        if (name == "ReadAlias") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", kFakeCollection));
            return;
        }
    }
    if (on == "org.freedesktop.Secret.Collection") {
        if (name == "CreateItem") {
            // Counted before the path is built, so the first item ends in /1 and the second in /2.
            // The secret in the parameters is never unpacked.
            service->Took();
            const std::string item =
                std::string(kFakeCollection) + "/" + std::to_string(service->ItemsTaken());
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(oo)", item.c_str(), "/"));
            return;
        }
        if (name == "SearchItems") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(@ao)", EmptyPaths()));
            return;
        }
    }
    if (on == "org.freedesktop.Secret.Session" && name == "Close") {
        g_dbus_method_invocation_return_value(invocation, nullptr);
        return;
    }
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod",
                                               method);
}

}  // namespace

// The context is created in the initializer because Run uses it as soon as the thread starts. The
// wait polls every 5 ms for up to 60 seconds.
FakeSecretService::FakeSecretService(const std::string& address) : context_(g_main_context_new()) {
    // The address is captured by value, so the thread does not depend on the caller's string.
    thread_ = std::thread([this, address] { Run(address); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ready_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!ready_ && failure_.empty())
        failure_ = "the fake Secret Service never got ready";
}

FakeSecretService::~FakeSecretService() {
    // Set before the wakeup: in the other order the loop could wake, find the flag still false and
    // block again.
    stopping_ = true;
    g_main_context_wakeup(context_);
    if (thread_.joinable())
        thread_.join();
    // Only after the join, since the thread iterates this context until it ends.
    g_main_context_unref(context_);
}

void FakeSecretService::Run(const std::string& address) {
    GMainContext* context = context_;
    // GDBus delivers calls in the context that is the thread's default at registration. Without
    // this push they would go to the global default context, which this thread does not run.
    g_main_context_push_thread_default(context);
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    static const GDBusInterfaceVTable vtable = {OnCall, nullptr, nullptr, {nullptr}};
    if (connection != nullptr && node != nullptr) {
        // Losing the bus must not end the whole test process.
        g_dbus_connection_set_exit_on_close(connection, FALSE);
        // The objects are registered before the name is requested, so a client that sees the name
        // appear finds them in place.
        g_dbus_connection_register_object(connection, "/org/freedesktop/secrets", node->interfaces[0],
                                          &vtable, this, nullptr, nullptr);
        // The collection answers under its alias and under its own path, as a client may use
        // either.
        for (const char* path : {"/org/freedesktop/secrets/aliases/default", kFakeCollection})
            g_dbus_connection_register_object(connection, path, node->interfaces[1], &vtable, this, nullptr,
                                              nullptr);
        g_dbus_connection_register_object(connection, kFakeSession, node->interfaces[2], &vtable, this,
                                          nullptr, nullptr);
        GVariant* owned = g_dbus_connection_call_sync(
            connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", "org.freedesktop.secrets", 4u), G_VARIANT_TYPE("(u)"),
            G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
        if (owned != nullptr) {
            guint32 reply = 0;
            g_variant_get(owned, "(u)", &reply);
            g_variant_unref(owned);
            // A reply of 1 makes this connection the owner of the name; with any other, calls to
            // the name would not reach this service.
            if (reply != 1)
                failure_ = "the service's name is taken";
        }
    }
    // One GError serves both bus calls: the name is requested only if connecting succeeded, so the
    // pointer is still null when the second call receives it.
    if (error != nullptr) {
        failure_ = error->message;
        g_error_free(error);
    } else if (connection == nullptr || node == nullptr) {
        failure_ = "no connection to the bus";
    }
    // Set after failure_ is written, and on failure too, so the constructor stops waiting and
    // finds the message.
    ready_ = true;
    // TRUE blocks until there is something to dispatch, so stopping_ alone would not end the loop.
    // A failure skips the loop and goes straight to the cleanup.
    while (failure_.empty() && !stopping_)
        g_main_context_iteration(context, TRUE);
    if (connection != nullptr) {
        // The bus releases the name when the connection closes, so a real keyring daemon can claim
        // it afterwards.
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
    }
    if (node != nullptr)
        g_dbus_node_info_unref(node);
    g_main_context_pop_thread_default(context);
}

}  // namespace data_test
