#include "X11Windows.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>
#include <xcb/xcb.h>

namespace quelmora {

namespace {

// The properties a window is found by: its names (plain and UTF-8, of the
// window and of its icon) and its class.
constexpr const char* kFoundBy[] = {"WM_NAME", "_NET_WM_NAME", "WM_ICON_NAME", "_NET_WM_ICON_NAME", "WM_CLASS"};
constexpr int kFoundByCount = static_cast<int>(sizeof kFoundBy / sizeof kFoundBy[0]);

struct Property {
  xcb_atom_t name = XCB_ATOM_NONE;
  xcb_atom_t type = XCB_ATOM_NONE;  // none: the window had no such property
  std::uint8_t format = 8;
  std::vector<std::uint8_t> bytes;
};

// The atoms of kFoundBy, asked for once: all requests first, then the
// answers.
const xcb_atom_t* FoundBy(xcb_connection_t* c) {
  static xcb_atom_t atoms[kFoundByCount] = {};
  static bool asked = false;
  if (asked) return atoms;
  asked = true;
  xcb_intern_atom_cookie_t cookies[kFoundByCount];
  for (int i = 0; i < kFoundByCount; ++i)
    cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(kFoundBy[i])), kFoundBy[i]);
  for (int i = 0; i < kFoundByCount; ++i) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
    atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
  }
  return atoms;
}

// What each unlisted window carried, by its X window.
std::map<xcb_window_t, std::vector<Property>>& Unlisted() {
  static std::map<xcb_window_t, std::vector<Property>> unlisted;
  return unlisted;
}

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

void ShowInWindowLists(QWidget* window, bool listed) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window->internalWinId());
  if (id == 0) return;
  auto& unlisted = Unlisted();
  const auto kept = unlisted.find(id);
  if (listed) {
    if (kept == unlisted.end()) return;
    for (const Property& p : kept->second)
      if (p.type != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, p.name, p.type, p.format,
                            static_cast<std::uint32_t>(p.bytes.size() / (p.format / 8)), p.bytes.data());
    unlisted.erase(kept);
    return;
  }
  if (kept != unlisted.end()) return;
  const xcb_atom_t* atoms = FoundBy(c);
  std::vector<Property> properties(kFoundByCount);
  xcb_get_property_cookie_t cookies[kFoundByCount];
  for (int i = 0; i < kFoundByCount; ++i) {
    properties[i].name = atoms[i];
    cookies[i] = xcb_get_property(c, 0, id, atoms[i], XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16);
  }
  // Taken away in the same stream of requests that reads them, with no
  // wait in between in which another client could find them.
  for (int i = 0; i < kFoundByCount; ++i) xcb_delete_property(c, id, atoms[i]);
  for (int i = 0; i < kFoundByCount; ++i) {
    Property& p = properties[i];
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookies[i], nullptr);
    if (reply && reply->type != XCB_ATOM_NONE && reply->format != 0) {
      const auto* value = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
      p.type = reply->type;
      p.format = reply->format;
      p.bytes.assign(value, value + xcb_get_property_value_length(reply));
    }
    std::free(reply);
  }
  unlisted.emplace(id, std::move(properties));
}

void MoveKeyboardFocus(QWidget* from, QWidget* to) {
  xcb_connection_t* c = Connection();
  const auto source = static_cast<xcb_window_t>(from->internalWinId());
  const auto id = static_cast<xcb_window_t>(to->internalWinId());
  if (!c || source == 0 || id == 0) return;
  // Asked together, answered in one wait: whether `from` has the keyboard
  // (the server's record, which may be ahead of the activations Qt has
  // heard of: only the program's own keyboard is passed on), and whether a
  // window manager says it runs on the root window (where one does, the
  // window it maps is not on the screen yet, and the focus is its to give).
  static xcb_atom_t wmCheck = XCB_ATOM_NONE;
  if (wmCheck == XCB_ATOM_NONE) {
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 24, "_NET_SUPPORTING_WM_CHECK"), nullptr);
    if (atom) wmCheck = atom->atom;
    std::free(atom);
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_get_input_focus_cookie_t focusCookie = xcb_get_input_focus(c);
  const xcb_get_property_cookie_t checkCookie = xcb_get_property(c, 0, root, wmCheck, XCB_ATOM_WINDOW, 0, 1);
  xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, focusCookie, nullptr);
  xcb_get_property_reply_t* check = xcb_get_property_reply(c, checkCookie, nullptr);
  const bool had = focus && focus->focus == source;
  const bool managed = check && xcb_get_property_value_length(check) > 0;
  std::free(focus);
  std::free(check);
  if (!had) return;
  if (!managed) xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
}

}  // namespace quelmora
