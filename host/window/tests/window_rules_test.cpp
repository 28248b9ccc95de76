// The window layer's rules that need no window: which asset a lorvane:// path
// names, which addresses the opener accepts, how events reach the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/window/asset_scheme.h"
#include "host/window/host_events.h"
#include "host/window/opener.h"

namespace lorvane::window {
namespace {

TEST(asset_scheme, maps_app_paths_to_resources_and_refuses_escapes) {
  const struct {
    const char* uri_path;
    const char* resource;  // nullptr: refused
  } cases[] = {
      {"/", "/com/lorvane/app/ui/index.html"},
      {"/index.html", "/com/lorvane/app/ui/index.html"},
      {"/assets/index-0BPeZkHM.js", "/com/lorvane/app/ui/assets/index-0BPeZkHM.js"},
      {"/assets/a%20b.css", "/com/lorvane/app/ui/assets/a b.css"},
      {"/../secret", nullptr},
      {"/assets/../../x", nullptr},
      {"/%2e%2e/x", nullptr},
      {"/assets//x.js", nullptr},
      {"/./index.html", nullptr},
      {"/a\\b", nullptr},
      {"/a%00b", nullptr},
      {"", nullptr},
      {"index.html", nullptr},
  };
  for (const auto& c : cases) {
    const auto resource = resource_path_for(c.uri_path);
    if (c.resource == nullptr) {
      // If a path is wrongly accepted, the message shows the resource it was mapped to.
      EXPECT_FALSE(resource.has_value()) << c.uri_path << " -> " << resource.value_or("");
    } else {
      EXPECT_EQ(resource.value_or("(refused)"), c.resource) << c.uri_path;
    }
  }
}

TEST(asset_scheme, only_the_app_prefix_is_the_app) {
  EXPECT_TRUE(is_app_uri("lorvane://app/index.html"));
  EXPECT_FALSE(is_app_uri("lorvane://app"));
  EXPECT_FALSE(is_app_uri("lorvane://application/index.html"));
  EXPECT_FALSE(is_app_uri("https://app/index.html"));
  EXPECT_FALSE(is_app_uri("about:blank"));
  EXPECT_EQ(mime_type_for("/x/index-1.js"), "text/javascript; charset=utf-8");
  EXPECT_EQ(mime_type_for("/fonts/inter.woff2"), "font/woff2");
  EXPECT_EQ(mime_type_for("/blob"), "application/octet-stream");
}

TEST(opener, opens_https_addresses_and_folders_only) {
  const auto folder = std::filesystem::temp_directory_path() / "lorvane opener test";
  std::filesystem::create_directories(folder);
  const auto file = folder / "notes.sh";
  std::ofstream(file) << "echo hi\n";

  EXPECT_EQ(address_to_open("https://lorvane.app/download").value(),
            "https://lorvane.app/download");
  EXPECT_EQ(address_to_open("HTTPS://lorvane.app/").value(), "HTTPS://lorvane.app/");
  EXPECT_EQ(address_to_open(folder.string()).value(), "file:///tmp/lorvane%20opener%20test");
  EXPECT_EQ(address_to_open("file:///tmp/lorvane%20opener%20test").value(),
            "file:///tmp/lorvane%20opener%20test");

  for (const std::string& refused :
       {std::string("http://lorvane.app/"), std::string("javascript:alert(1)"),
        std::string("file://") + file.string(), file.string(), std::string("relative/folder"),
        std::string("https://bad host/"), std::string("ftp://x/"), std::string("")}) {
    const auto result = address_to_open(refused);
    ASSERT_FALSE(result.ok()) << refused;
    // The refusal message repeats the address exactly, the empty one included.
    EXPECT_EQ(result.error(), "only https addresses and folders can be opened: " + refused);
  }
  std::filesystem::remove_all(folder);
}

TEST(host_events, delivers_to_current_listeners_as_json_literals) {
  HostEvents events;
  EXPECT_EQ(events.delivery_script(kCloseRequested, nullptr), "");  // no one listens: nothing runs

  const auto first = events.subscribe(kCloseRequested);
  const auto other = events.subscribe("lorvane://other");
  const auto second = events.subscribe(kCloseRequested);
  EXPECT_EQ(events.listeners(kCloseRequested), (std::vector<uint64_t>{first, second}));
  // Listener ids come from one counter shared by all event names. The close listeners are
  // therefore 1 and 3, with 2 taken by the other name, and the null payload is written as the
  // literal null.
  EXPECT_EQ(events.delivery_script(kCloseRequested, nullptr),
            "window.__lorvaneEvent && window.__lorvaneEvent(\"lorvane://close-requested\", [1,3], "
            "null);");

  // A name or payload cannot break out of the call.
  const auto odd = events.subscribe("\");alert(1);//\u2028");
  EXPECT_EQ(events.delivery_script("\");alert(1);//\u2028", "</script>"),
            "window.__lorvaneEvent && window.__lorvaneEvent(\"\\\");alert(1);//\\u2028\", [4], "
            "\"</script>\");");

  events.unsubscribe(first);
  // Unsubscribing the same id a second time changes nothing.
  events.unsubscribe(first);
  EXPECT_EQ(events.listeners(kCloseRequested), (std::vector<uint64_t>{second}));
  // clear drops every listener but does not reset the counter, so the next id is greater than 4,
  // the last one handed out.
  events.clear();
  EXPECT_TRUE(events.listeners("lorvane://other").empty());
  EXPECT_GT(events.subscribe(kCloseRequested), odd);  // ids are never reused
  (void)other;
}

}  // namespace
}  // namespace lorvane::window
