#include "host/window/window_app.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/window/asset_scheme.h"
#include "host/window/bridge.h"
#include "host/window/main_window.h"
#include "host/window/window_services.h"

namespace lorvane::window {
namespace {

bool has_flag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) == 0) return true;
  }
  return false;
}

// The web view's own storage (remembered settings) and cache, beside the
// application's data rather than under a folder named after the binary.
WebKitWebContext* new_web_context() {
  const std::string data = std::string(g_get_user_data_dir()) + "/Lorvane/webview";
  const std::string cache = std::string(g_get_user_cache_dir()) + "/Lorvane/webview";
  WebKitWebsiteDataManager* data_manager = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data_manager);
  g_object_unref(data_manager);
  return context;
}

// Continuous spell checking in the locale's languages. Names WebKit cannot use
// ("C", charset or modifier suffixes) are left out; with none left WebKit keeps
// its default. Nothing here can stop start-up and nothing is logged.
void enable_spell_checking(WebKitWebContext* context) {
  std::vector<const char*> languages;
  for (const char* const* name = g_get_language_names(); *name != nullptr; ++name) {
    const std::string_view language(*name);
    if (language == "C" || language == "POSIX" ||
        language.find_first_of(".@") != std::string_view::npos)
      continue;
    languages.push_back(*name);
  }
  webkit_web_context_set_spell_checking_enabled(context, TRUE);
  if (languages.empty()) return;
  languages.push_back(nullptr);
  webkit_web_context_set_spell_checking_languages(context, languages.data());
}

// A WebDriver session gets the main window's own view: the tests drive the
// real window, not a copy.
void allow_automation(WebKitWebContext* context, MainWindow& window) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(
      context, "automation-started",
      G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* session, gpointer main) {
        WebKitApplicationInfo* info = webkit_application_info_new();
        webkit_application_info_set_name(info, "Lorvane");
        webkit_application_info_set_version(info, 0, 9, 9);
        webkit_automation_session_set_application_info(session, info);
        webkit_application_info_unref(info);
        g_signal_connect(session, "create-web-view",
                         G_CALLBACK(+[](WebKitAutomationSession*, gpointer main) -> WebKitWebView* {
                           return static_cast<MainWindow*>(main)->view();
                         }),
                         main);
      }),
      &window);
}

}  // namespace

int run_window_app(int argc, char** argv, commands::CommandTable& table,
                   commands::HostServices& services, const startup::StartupState&) {
  const bool automation = has_flag(argc, argv, "--automation");
  g_set_prgname("com.lorvane.app");
  g_set_application_name("Lorvane");
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "[lorvane] cannot start the window system: no display\n");
    return 1;
  }

  WebKitWebContext* context = new_web_context();
  register_asset_scheme(context);
  enable_spell_checking(context);
  WebKitUserContentManager* content = webkit_user_content_manager_new();

  int status = 0;
  {
    MainWindow window(context, content, automation);
    register_window_commands(table, services, window);
    Bridge bridge(content, window, table);
    if (automation) allow_automation(context, window);
    window.open();
    gtk_main();
  }
  g_object_unref(content);
  g_object_unref(context);
  return status;
}

}  // namespace lorvane::window
