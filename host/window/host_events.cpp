/*
 * Tracks which event names the page listens to and builds the script that delivers one event.
 * Subscriptions are a map from id to event name. Ids come from a counter starting at 1 that only
 * increases, so ids are not reused even after clear(). listeners() scans the map, and
 * delivery_script() turns the matching ids into a single JavaScript call.
 */
#include "host/window/host_events.h"

namespace lorvane::window {

uint64_t HostEvents::subscribe(const std::string& event) {
  // The counter is not reset by clear(), so an id held by an earlier page never matches a
  // subscription made by a later one.
  const uint64_t id = next_id_++;
  subscriptions_.emplace(id, event);
  return id;
}

void HostEvents::unsubscribe(uint64_t id) {
  subscriptions_.erase(id);
}

void HostEvents::clear() {
  subscriptions_.clear();
}

std::vector<uint64_t> HostEvents::listeners(const std::string& event) const {
  std::vector<uint64_t> ids;
  // A linear scan of the map. Map order means the ids come out in ascending order.
  for (const auto& [id, name] : subscriptions_) {
    if (name == event) ids.push_back(id);
  }
  return ids;
}

std::string HostEvents::delivery_script(const std::string& event,
                                        const nlohmann::ordered_json& payload) const {
  const auto ids = listeners(event);
  // The empty string tells the caller to skip evaluating any script.
  if (ids.empty()) return "";
  const auto literal = [](const nlohmann::ordered_json& value) {
    // The replace handler turns invalid UTF-8 into replacement characters instead of throwing
    // while dumping.
    return value.dump(-1, ' ', /*ensure_ascii=*/true,
                      nlohmann::ordered_json::error_handler_t::replace);
  };
  // The call is guarded, so it does nothing on a page that has not defined __lorvaneEvent. For
  // example, event "x", ids [3] and a null payload give: window.__lorvaneEvent &&
  // window.__lorvaneEvent("x", [3], null);
  return "window.__lorvaneEvent && window.__lorvaneEvent(" + literal(event) + ", " + literal(ids) +
         ", " + literal(payload) + ");";
}

}  // namespace lorvane::window
