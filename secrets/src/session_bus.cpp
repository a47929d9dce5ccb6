#include "session_bus.h"

#include <gio/gio.h>

#include <cstdlib>
#include <mutex>

namespace kelvane::secrets {

namespace {

enum class Probe { untried, answered, hung };

std::mutex probeLock;
Probe probe = Probe::untried;

struct PendingConnect {
    bool done = false;
    GDBusConnection* connection = nullptr;
};

void onConnected(GObject*, GAsyncResult* result, gpointer data) {
    auto* pending = static_cast<PendingConnect*>(data);
    pending->connection = g_bus_get_finish(result, nullptr);
    pending->done = true;
}

gboolean onDeadline(gpointer) {
    return G_SOURCE_REMOVE;
}

// The connection is made on a private context, so a stale socket whose server never completes the
// handshake costs the deadline and no more.
Probe connectWithin(std::chrono::milliseconds deadline) {
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    auto* pending = new PendingConnect;
    GCancellable* cancellable = g_cancellable_new();
    g_bus_get(G_BUS_TYPE_SESSION, cancellable, onConnected, pending);

    GSource* timer = g_timeout_source_new(static_cast<guint>(deadline.count()));
    g_source_set_callback(timer, onDeadline, nullptr, nullptr);
    g_source_attach(timer, context);
    const gint64 end = g_get_monotonic_time() + std::chrono::microseconds(deadline).count();
    while (!pending->done && g_get_monotonic_time() < end) g_main_context_iteration(context, TRUE);
    g_source_destroy(timer);
    g_source_unref(timer);

    Probe outcome;
    if (pending->done) {
        outcome = pending->connection != nullptr ? Probe::answered : Probe::untried;
        if (pending->connection != nullptr) {
            // GLib would end the whole program when the bus goes away; a lost keyring is only a status.
            g_dbus_connection_set_exit_on_close(pending->connection, FALSE);
            // GLib keeps its own reference to the shared connection.
            g_object_unref(pending->connection);
        }
        delete pending;
    } else {
        // The callback may still be queued on the abandoned context; the record is left to it.
        g_cancellable_cancel(cancellable);
        outcome = Probe::hung;
    }
    g_object_unref(cancellable);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return outcome;
}

}  // namespace

bool sessionBusAnswers(std::chrono::milliseconds deadline) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0') return false;
    std::lock_guard guard(probeLock);
    if (probe == Probe::untried) probe = connectWithin(deadline);
    return probe == Probe::answered;
}

}  // namespace kelvane::secrets
