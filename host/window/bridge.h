#pragma once
// The page's requests: `window.webkit.messageHandlers.lorvane.postMessage({cmd,
// args})` returns a promise that resolves with the command's JSON result or
// rejects with an Error whose message is the Host's error text.
#include <webkit2/webkit2.h>

#include "host/commands/command_table.h"
#include "host/window/main_window.h"

namespace lorvane::window {

inline constexpr const char* kBridgeName = "lorvane";

// One request as the page sent it, answered by the table. Never throws: a
// fault in a command comes back as an error text like any other.
Result<commands::Json> answer_request(const commands::CommandTable& table,
                                      const commands::Json& message);

class Bridge {
 public:
  Bridge(WebKitUserContentManager* manager, const MainWindow& window,
         const commands::CommandTable& table);
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer self);

  WebKitUserContentManager* manager_;
  const MainWindow& window_;
  const commands::CommandTable& table_;
  gulong handler_ = 0;
};

}  // namespace lorvane::window
