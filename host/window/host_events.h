#pragma once
// Named Host events and who listens to them. The UI subscribes through a
// command and gets an id; an emit reaches the ids subscribed to its name.
// Nothing here touches GTK: the window turns the delivery into a script call.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lorvane::window {

inline constexpr const char* kCloseRequested = "lorvane://close-requested";

class HostEvents {
 public:
  uint64_t subscribe(const std::string& event);
  // Unknown ids are ignored: unsubscribing twice is harmless.
  void unsubscribe(uint64_t id);
  // A new page starts with no listeners.
  void clear();
  std::vector<uint64_t> listeners(const std::string& event) const;

  // The script that hands the event to the page's listeners, or "" when no one
  // listens. Names, ids and payload travel as JSON literals, ASCII-escaped, so
  // no value can break out of the call.
  std::string delivery_script(const std::string& event,
                              const nlohmann::ordered_json& payload) const;

 private:
  uint64_t next_id_ = 1;
  std::map<uint64_t, std::string> subscriptions_;
};

}  // namespace lorvane::window
