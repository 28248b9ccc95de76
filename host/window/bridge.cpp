#include "host/window/bridge.h"

#include <exception>
#include <string>

#include "host/window/asset_scheme.h"

namespace lorvane::window {
namespace {

using commands::Json;

void reply_error(WebKitScriptMessageReply* reply, const std::string& text) {
  webkit_script_message_reply_return_error_message(reply, text.c_str());
}

// Most commands answer a text or nothing; those skip a JSON round through JSC.
JSCValue* to_js(JSCContext* context, const Json& result) {
  if (result.is_null()) return jsc_value_new_null(context);
  if (result.is_string()) {
    const auto& text = result.get_ref<const std::string&>();
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) &&
        text.find('\0') == std::string::npos)
      return jsc_value_new_string(context, text.c_str());
  }
  const std::string json = result.dump(-1, ' ', false, Json::error_handler_t::replace);
  return jsc_value_new_from_json(context, json.c_str());
}

}  // namespace

Result<Json> answer_request(const commands::CommandTable& table, const Json& message) {
  if (!message.is_object()) return error("malformed request: not a JSON object");
  const auto cmd = message.find("cmd");
  if (cmd == message.end() || !cmd->is_string())
    return error("malformed request: `cmd` must be a string");
  const auto args = message.find("args");
  try {
    return table.dispatch(cmd->get<std::string>(), args == message.end() ? Json() : *args);
  } catch (const std::exception& e) {
    // A programming error in one command must not take the window down.
    return error(std::string("internal error: ") + e.what());
  }
}

Bridge::Bridge(WebKitUserContentManager* manager, const MainWindow& window,
               const commands::CommandTable& table)
    : manager_(manager), window_(window), table_(table) {
  g_object_ref(manager_);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager_, kBridgeName,
                                                                         nullptr);
  const std::string signal = std::string("script-message-with-reply-received::") + kBridgeName;
  handler_ = g_signal_connect(manager_, signal.c_str(), G_CALLBACK(on_message), this);
}

Bridge::~Bridge() {
  g_signal_handler_disconnect(manager_, handler_);
  webkit_user_content_manager_unregister_script_message_handler(manager_, kBridgeName);
  g_object_unref(manager_);
}

gboolean Bridge::on_message(WebKitUserContentManager*, JSCValue* value,
                            WebKitScriptMessageReply* reply, gpointer self) {
  auto* me = static_cast<Bridge*>(self);
  // The handler is visible to every frame, but only the app's own page may
  // reach the Host: its policy lets no frame load, and navigation never leaves
  // lorvane://app/, so a request from anything else is refused outright.
  WebKitWebView* view = me->window_.view();
  const char* uri = view != nullptr ? webkit_web_view_get_uri(view) : nullptr;
  if (uri == nullptr || !is_app_uri(uri)) {
    reply_error(reply, "requests are served only to the Lorvane page");
    return TRUE;
  }

  char* text = jsc_value_to_json(value, 0);
  const Json message =
      text != nullptr ? Json::parse(text, nullptr, /*allow_exceptions=*/false) : Json();
  g_free(text);
  const auto result = answer_request(me->table_, message.is_discarded() ? Json() : message);
  if (!result) {
    reply_error(reply, result.error());
    return TRUE;
  }
  JSCValue* answer = to_js(jsc_value_get_context(value), *result);
  webkit_script_message_reply_return_value(reply, answer);
  g_object_unref(answer);
  return TRUE;
}

}  // namespace lorvane::window
