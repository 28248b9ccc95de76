/*
 * Builds the top-level GTK window and the WebKit view that shows the app, and sends closing
 * through the page. The close button and Ctrl+Q do not close the window: both emit close-requested
 * to the page's listeners. The page later calls destroy(), which tears the window down on an idle
 * callback. on_destroy clears window_ and view_ and quits the GTK main loop. After that, set_title
 * and destroy report that the window is closed, and emit does nothing. Navigation is held to app
 * URIs, and each committed page load clears the event subscriptions.
 */
#include "host/window/main_window.h"

#include "host/window/asset_scheme.h"

namespace lorvane::window {
namespace {

// The default theme's paper: the first frame, before the UI paints, is not white.
constexpr GdkRGBA kBackground{0x12 / 255.0, 0x1A / 255.0, 0x25 / 255.0, 1.0};

// The style context keeps its own reference to the provider, so the local reference is dropped
// right after adding it.
void paint_window_background(GtkWidget* window) {
  GtkCssProvider* css = gtk_css_provider_new();
  // The same colour as kBackground, so the window and the view show the same shade before the UI
  // paints.
  gtk_css_provider_load_from_data(css, "window { background-color: #121A25; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
}

}  // namespace

MainWindow::MainWindow(WebKitWebContext* context, WebKitUserContentManager* content,
                       bool automation) {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(window_, kWindowLabel);
  gtk_window_set_title(GTK_WINDOW(window_), kWindowTitle);
  gtk_window_set_icon_name(GTK_WINDOW(window_), "com.lorvane.app");
  gtk_window_set_default_size(GTK_WINDOW(window_), kDefaultWidth, kDefaultHeight);
  GdkGeometry hints{};
  hints.min_width = kMinWidth;
  hints.min_height = kMinHeight;
  // With the minimum-size hint, the writer cannot shrink the window below kMinWidth by kMinHeight.
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);
  paint_window_background(window_);

  view_ = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content,
                   "is-controlled-by-automation", automation ? TRUE : FALSE, nullptr));
  webkit_web_view_set_background_color(view_, &kBackground);
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  // The page may not open windows, and the inspector is off.
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

  // Ctrl+Q is the desktop's quit; it goes through the same flow as the close
  // button so the UI can take its last snapshot.
  GtkAccelGroup* accelerators = gtk_accel_group_new();
  // The closure carries a raw this with no destroy notify, so the MainWindow must outlive its
  // window. The destructor keeps that order by destroying the window itself.
  gtk_accel_group_connect(accelerators, GDK_KEY_q, GDK_CONTROL_MASK, GtkAccelFlags(0),
                          g_cclosure_new(G_CALLBACK(on_quit_accelerator), this, nullptr));
  gtk_window_add_accel_group(GTK_WINDOW(window_), accelerators);
  // The window now holds the accelerator group, so the local reference can go.
  g_object_unref(accelerators);

  // Every handler receives this. on_destroy nulls window_ and view_ so later calls see the window
  // as closed.
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete_event), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
}

MainWindow::~MainWindow() {
  // The pending idle source is removed first so it cannot run on a destroyed object. The window is
  // destroyed only if GTK has not already done so.
  if (pending_destroy_ != 0) g_source_remove(pending_destroy_);
  if (window_ != nullptr) gtk_widget_destroy(window_);
}

void MainWindow::open() {
  // The entry page starts loading before the window is shown.
  webkit_web_view_load_uri(view_, kEntryUri);
  gtk_widget_show_all(window_);
}

Status MainWindow::set_title(const std::string& title) {
  if (window_ == nullptr) return error("the window is closed");
  gtk_window_set_title(GTK_WINDOW(window_), title.c_str());
  return {};
}

Status MainWindow::destroy() {
  if (window_ == nullptr) return error("the window is closed");
  // Destroying the view from inside its own message handler would pull it down
  // under WebKit's feet; the reply goes out first, the window goes on idle.
  if (pending_destroy_ == 0) {
    // At most one idle source is scheduled, so repeated calls succeed without queuing a second
    // destroy. The callback clears pending_destroy_ before destroying, so the destructor will not
    // remove a source that has already finished.
    pending_destroy_ = g_idle_add(
        [](gpointer self) -> gboolean {
          auto* me = static_cast<MainWindow*>(self);
          me->pending_destroy_ = 0;
          if (me->window_ != nullptr) gtk_widget_destroy(me->window_);
          return G_SOURCE_REMOVE;
        },
        this);
  }
  return {};
}

void MainWindow::emit(const std::string& event, const nlohmann::ordered_json& payload) {
  // view_ is null once the window has been destroyed, so late events are dropped.
  if (view_ == nullptr) return;
  const std::string script = events_.delivery_script(event, payload);
  if (script.empty()) return;
  // The script runs without a completion callback, so its result and any error are ignored.
  webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()),
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
}

void MainWindow::request_close() {
  // Sends a JSON null payload to the close-requested listeners.
  emit(kCloseRequested, nullptr);
}

gboolean MainWindow::on_delete_event(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<MainWindow*>(self)->request_close();
  return TRUE;  // held back: the UI destroys the window when it is done
}

gboolean MainWindow::on_quit_accelerator(GtkAccelGroup*, GObject*, guint, GdkModifierType,
                                         gpointer self) {
  static_cast<MainWindow*>(self)->request_close();
  // Returning TRUE marks the accelerator as handled.
  return TRUE;
}

void MainWindow::on_destroy(GtkWidget*, gpointer self) {
  auto* me = static_cast<MainWindow*>(self);
  // The pointers are nulled before the main loop quits, so the destructor and later calls do not
  // touch the destroyed widgets.
  me->window_ = nullptr;
  me->view_ = nullptr;
  gtk_main_quit();
}

void MainWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  // Listeners belong to the page that subscribed them.
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<MainWindow*>(self)->events_.clear();
}

gboolean MainWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                      WebKitPolicyDecisionType type, gpointer) {
  // Returning FALSE leaves response decisions to WebKit's default handling.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  // The app navigates only within itself: no other site, no new windows.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // Only app URIs may load. Any other navigation, and any decision of another type such as
    // opening a new window, falls through to be ignored.
    if (uri != nullptr && is_app_uri(uri)) return FALSE;
  }
  // The decision is ignored and TRUE is returned, so WebKit does not apply its default on top of
  // it.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

}  // namespace lorvane::window
