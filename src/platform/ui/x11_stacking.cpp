#include "platform/ui/x11_stacking.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

// An xcb reply, freed as it goes.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

struct Display {
  xcb_connection_t* connection;
  xcb_window_t root;
  int screen;
};

// The display of `window`, when the program runs on an X display.
std::optional<Display> DisplayOf(xcb_window_t window) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return std::nullopt;
  const Owned<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  if (!tree) return std::nullopt;
  int screen = 0;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection));
       it.rem > 0 && it.data->root != tree->root; xcb_screen_next(&it))
    ++screen;
  return Display{connection, tree->root, screen};
}

xcb_atom_t Atom(const Display& display, const QByteArray& name) {
  const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      display.connection,
      xcb_intern_atom(display.connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A window manager owns the selection WM_S<screen>.
bool HasWindowManager(const Display& display) {
  const xcb_atom_t selection = Atom(display, "WM_S" + QByteArray::number(display.screen));
  const Owned<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      display.connection, xcb_get_selection_owner(display.connection, selection), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

// The windows a property of the root window holds.
std::vector<xcb_window_t> RootWindows(const Display& display, const char* property) {
  std::vector<xcb_window_t> windows;
  const Owned<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(display.connection,
                             xcb_get_property(display.connection, 0, display.root,
                                              Atom(display, property), XCB_ATOM_WINDOW, 0, 1 << 16),
                             nullptr));
  if (reply && reply->format == 32) {
    const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    windows.assign(values, values + xcb_get_property_value_length(reply.get()) / 4);
  }
  return windows;
}

// The window manager's stacking order, bottom first, and the place in it of
// the window that has the keyboard: none when that is one of `chain` or not
// in the order.
struct Stacking {
  std::vector<xcb_window_t> order;
  std::ptrdiff_t active = -1;

  std::ptrdiff_t PlaceOf(xcb_window_t window) const {
    const auto it = std::find(order.begin(), order.end(), window);
    return it == order.end() ? -1 : std::distance(order.begin(), it);
  }
};

Stacking ManagedStacking(const Display& display, const std::vector<quint32>& chain) {
  Stacking stacking{RootWindows(display, "_NET_CLIENT_LIST_STACKING")};
  const std::vector<xcb_window_t> active = RootWindows(display, "_NET_ACTIVE_WINDOW");
  if (!active.empty() && std::find(chain.begin(), chain.end(), active.front()) == chain.end())
    stacking.active = stacking.PlaceOf(active.front());
  return stacking;
}

// Sends `event` (32 bytes) to the root window, where the window manager
// takes a client's requests.
void SendToWindowManager(const Display& display, const char* event) {
  xcb_send_event(display.connection, 0, display.root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, event);
}

// Asks the window manager to stack `window` directly under `sibling`: a
// client asks for a place relative to a sibling by sending a ConfigureRequest
// to the root window (ICCCM 4.1.5), since its own window is not a sibling of
// the other window's frame.
void RequestStackUnder(const Display& display, xcb_window_t window, xcb_window_t sibling) {
  xcb_configure_request_event_t request{};
  request.response_type = XCB_CONFIGURE_REQUEST;
  request.stack_mode = XCB_STACK_MODE_BELOW;
  request.parent = display.root;
  request.window = window;
  request.sibling = sibling;
  request.value_mask = XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE;
  // An event is sent as 32 bytes.
  char event[32] = {};
  static_assert(sizeof request <= sizeof event);
  std::memcpy(event, &request, sizeof request);
  SendToWindowManager(display, event);
}

// The activations that wait for the X server's time. A client learns the
// time now from the PropertyNotify that a change of a property of its own
// window brings (ICCCM 2.1): a zero-length append changes nothing else. The
// toolkit selects property changes on its top-level windows and reads its
// connection's events itself, so the notification is taken from those.
class ServerTimeActivation : public QObject, public QAbstractNativeEventFilter {
 public:
  using QObject::QObject;

  void Request(const Display& display, xcb_window_t window, QWidget* widget) {
    if (probe_ == XCB_ATOM_NONE) probe_ = Atom(display, "_VENDRA_SERVER_TIME");
    if (probe_ == XCB_ATOM_NONE) return;
    waiting_[window] = widget;
    xcb_change_property(display.connection, XCB_PROP_MODE_APPEND, window, probe_, XCB_ATOM_INTEGER,
                        32, 0, nullptr);
    xcb_flush(display.connection);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    const auto it = waiting_.find(notify->window);
    if (notify->atom != probe_ || it == waiting_.end()) return false;
    const QPointer<QWidget> widget = it->second;
    waiting_.erase(it);
    if (widget && widget->isVisible()) Activate(notify->window, notify->time);
    return false;
  }

 private:
  // As the toolkit asks, but at `time`: the source is an application, and
  // the request names the program's window that has the keyboard now.
  static void Activate(xcb_window_t window, xcb_timestamp_t time) {
    const std::optional<Display> display = DisplayOf(window);
    if (!display) return;
    if (!HasWindowManager(*display)) {
      xcb_set_input_focus(display->connection, XCB_INPUT_FOCUS_PARENT, window, time);
    } else {
      const QWindow* focus = QGuiApplication::focusWindow();
      xcb_client_message_event_t request{};
      request.response_type = XCB_CLIENT_MESSAGE;
      request.format = 32;
      request.window = window;
      request.type = Atom(*display, "_NET_ACTIVE_WINDOW");
      request.data.data32[0] = 1;
      request.data.data32[1] = time;
      request.data.data32[2] = focus ? static_cast<uint32_t>(focus->winId()) : XCB_WINDOW_NONE;
      char event[32] = {};
      static_assert(sizeof request <= sizeof event);
      std::memcpy(event, &request, sizeof request);
      SendToWindowManager(*display, event);
    }
    xcb_flush(display->connection);
  }

  xcb_atom_t probe_ = XCB_ATOM_NONE;
  std::map<xcb_window_t, QPointer<QWidget>> waiting_;
};

}  // namespace

bool ActivateAtServerTime(QWidget* window) {
  const auto id = static_cast<xcb_window_t>(window->winId());
  const std::optional<Display> display = DisplayOf(id);
  if (!display) return false;
  static QPointer<ServerTimeActivation> activation;
  if (!activation) {
    activation = new ServerTimeActivation(QCoreApplication::instance());
    QCoreApplication::instance()->installNativeEventFilter(activation);
  }
  activation->Request(*display, id, window);
  return true;
}

KeepBehindActiveWindow::KeepBehindActiveWindow(const QWidget* window) {
  for (const QWidget* w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
    chain_.insert(chain_.begin(), static_cast<quint32>(w->winId()));
  const std::optional<Display> display = DisplayOf(chain_.back());
  if (!display || !HasWindowManager(*display)) return;
  const Stacking stacking = ManagedStacking(*display, chain_);
  const std::ptrdiff_t top = stacking.PlaceOf(chain_.front());
  behind_ = stacking.active >= 0 && top >= 0 && top < stacking.active;
}

void KeepBehindActiveWindow::Settle() const {
  const std::optional<Display> display = DisplayOf(chain_.back());
  if (!display) return;
  if (!HasWindowManager(*display)) {
    if (chain_.size() < 2) return;
    const uint32_t values[] = {chain_[chain_.size() - 2], XCB_STACK_MODE_ABOVE};
    xcb_configure_window(display->connection, chain_.back(),
                         XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
  } else if (behind_) {
    // The window itself always goes under: a window manager may stack a
    // window it has just mapped only after mapping it, later than this
    // order says (its request is handled after that).
    const Stacking stacking = ManagedStacking(*display, chain_);
    if (stacking.active < 0) return;
    for (const quint32 window : chain_)
      if (window == chain_.back() || stacking.PlaceOf(window) > stacking.active)
        RequestStackUnder(*display, window, stacking.order[stacking.active]);
  }
  xcb_flush(display->connection);
}

}  // namespace platform
