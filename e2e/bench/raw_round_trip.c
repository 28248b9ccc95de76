/* The floor the bridge is measured against: an empty WebKitGTK window whose
 * page sends the same request as many times to a reply handler that answers
 * at once. Prints "rt: <median ms>". Built and run by window_bench.js. */
#include <gtk/gtk.h>
#include <string.h>
#include <webkit2/webkit2.h>

/* Warms up with 500 round trips, then times 50 batches of 100 and reports the median of the 50
   batch means, the average of the 25th and 26th sorted values. */
static const char *page =
    "<html><body><script>"
    "const bridge = window.webkit.messageHandlers.rt, request = {cmd: 'get_profile', args: {}};"
    "(async () => {"
    "  for (let i = 0; i < 500; i++) await bridge.postMessage(request);"
    "  const means = [];"
    "  for (let b = 0; b < 50; b++) {"
    "    const start = performance.now();"
    "    for (let i = 0; i < 100; i++) await bridge.postMessage(request);"
    "    means.push((performance.now() - start) / 100);"
    "  }"
    "  means.sort((a, b) => a - b);"
    "  window.webkit.messageHandlers.done.postMessage('rt: ' + ((means[24] + means[25]) / 2).toFixed(3));"
    "})();"
    "</script></body></html>";

/* Answers every request with one fixed string; returning TRUE marks the reply as handled, so the
   page's awaited postMessage resolves. */
static gboolean on_request(WebKitUserContentManager *m, JSCValue *value, WebKitScriptMessageReply *reply, gpointer u) {
  JSCValue *answer = jsc_value_new_string(jsc_value_get_context(value), "default");
  webkit_script_message_reply_return_value(reply, answer);
  g_object_unref(answer);
  return TRUE;
}

/* The page's final message carries the formatted result; printing it and leaving the main loop
   ends the run. */
static void on_done(WebKitUserContentManager *m, WebKitJavascriptResult *result, gpointer u) {
  char *text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
  g_print("%s\n", text);
  g_free(text);
  gtk_main_quit();
}

/* Serves the page for any request on the raw scheme; -1 has GLib read up to the NUL, and strlen
   gives the same byte count. */
static void serve(WebKitURISchemeRequest *request, gpointer u) {
  GInputStream *stream = g_memory_input_stream_new_from_data(page, -1, NULL);
  webkit_uri_scheme_request_finish(request, stream, strlen(page), "text/html");
  g_object_unref(stream);
}

int main(int argc, char **argv) {
  gtk_init(&argc, &argv);
  WebKitWebContext *context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, "raw", serve, NULL, NULL);
  WebKitUserContentManager *content = webkit_user_content_manager_new();
  /* rt is registered with replies so postMessage returns a promise to await; done is one-way. */
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "rt", NULL);
  webkit_user_content_manager_register_script_message_handler(content, "done");
  g_signal_connect(content, "script-message-with-reply-received::rt", G_CALLBACK(on_request), NULL);
  g_signal_connect(content, "script-message-received::done", G_CALLBACK(on_done), NULL);
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget *view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, NULL);
  gtk_container_add(GTK_CONTAINER(window), view);
  /* Loading through the custom scheme keeps the page off the network and the file system. */
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "raw://bench/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
