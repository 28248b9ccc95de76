#pragma once
// The one window: a GTK window whose whole content is the web view running the
// UI. It holds close requests back and hands them to the UI as an event.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>
#include <string>

#include "host/support/result.h"
#include "host/window/host_events.h"

namespace lorvane::window {

inline constexpr const char* kWindowLabel = "main";
inline constexpr const char* kWindowTitle = "Lorvane";
inline constexpr int kDefaultWidth = 1280;
inline constexpr int kDefaultHeight = 820;
inline constexpr int kMinWidth = 960;
inline constexpr int kMinHeight = 600;

class MainWindow {
 public:
  // `automation`: the view may be driven by a WebDriver session.
  MainWindow(WebKitWebContext* context, WebKitUserContentManager* content, bool automation);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Both are null once the window has been destroyed.
  GtkWindow* window() const { return window_ ? GTK_WINDOW(window_) : nullptr; }
  WebKitWebView* view() const { return view_; }

  // Loads the entry page and shows the window.
  void open();
  Status set_title(const std::string& title);
  // Destroys the window once the current request has been answered; the
  // process ends with it. Not a close request, so nothing holds it back.
  Status destroy();

  HostEvents& events() { return events_; }
  // Delivers an event to the page's listeners; failures are dropped.
  void emit(const std::string& event, const nlohmann::ordered_json& payload);
  // The close button and Ctrl+Q: the window stays; the UI is asked instead.
  void request_close();

 private:
  static gboolean on_delete_event(GtkWidget*, GdkEvent*, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static gboolean on_quit_accelerator(GtkAccelGroup*, GObject*, guint, GdkModifierType,
                                      gpointer self);

  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  guint pending_destroy_ = 0;
  HostEvents events_;
};

}  // namespace lorvane::window
