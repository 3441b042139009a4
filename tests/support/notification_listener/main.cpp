// A desktop notification daemon for tests: it owns the daemon's name on the session bus and prints the
// arguments of each notification that it is asked to show as a line, after a first line "ready".
#include <gio/gio.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

namespace {

// GDBus checks incoming calls against these signatures before Answer sees them. Notify takes eight
// arguments, from a string to a 32-bit integer, and gives back one unsigned number.
constexpr const char* kInterface =
    "<node><interface name='org.freedesktop.Notifications'>"
    "<method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "<arg type='s' direction='out'/><arg type='s' direction='out'/></method>"
    "<method name='Notify'><arg type='s'/><arg type='u'/><arg type='s'/><arg type='s'/><arg type='s'/>"
    "<arg type='as'/><arg type='a{sv}'/><arg type='i'/><arg type='u' direction='out'/></method>"
    "<method name='CloseNotification'><arg type='u'/></method>"
    "</interface></node>";

void Answer(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* arguments,
            GDBusMethodInvocation* call, gpointer) {
    const std::string_view name = method;
    if (name == "Notify") {
        // Without type annotations the text stays short, and line breaks inside strings are
        // printed as escapes, which keeps each notification on one line.
        gchar* text = g_variant_print(arguments, false);
        std::printf("%s\n", text);
        // Output to a pipe or socket is buffered in blocks, so without the flush a waiting reader
        // would get nothing yet.
        std::fflush(stdout);
        g_free(text);
    }
    // Every call needs a reply of its declared type: each notification gets the id 1, and
    // CloseNotification an empty reply.
    g_dbus_method_invocation_return_value(call, name == "Notify" ? g_variant_new("(u)", 1)
                                                : name == "GetServerInformation"
                                                    ? g_variant_new("(ssss)", "test", "test", "1", "1.2")
                                                    : nullptr);
}

// Runs once the name is owned, so whoever has read "ready" can send notifications at once.
void SayReady(GDBusConnection*, const char*, gpointer) {
    std::printf("ready\n");
    std::fflush(stdout);
}

}  // namespace

int main() {
    GDBusNodeInfo* description = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    static const GDBusInterfaceVTable methods{Answer, nullptr, nullptr, {}};
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus)
        return 1;
    // The object is registered before the name is requested, so no caller finds the name with
    // nothing behind it.
    g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", description->interfaces[0],
                                      &methods, nullptr, nullptr, nullptr);
    g_bus_own_name_on_connection(bus, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE, SayReady,
                                 nullptr, nullptr, nullptr);
    // Nothing quits this loop; the process serves until it is ended from outside.
    g_main_loop_run(g_main_loop_new(nullptr, false));
}
