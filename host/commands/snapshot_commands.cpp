/*
 * Registers the snapshot commands. They read the project, surface kind and surface id, plus a
 * timestamp where one snapshot is meant, and hand them to the snapshot store and listing code.
 * Listings become arrays of summary objects. Project-wide listings become an object keyed by the
 * listing's own keys, each key holding such an array. Errors from the snapshot code are returned
 * unchanged.
 */
#include <limits>

#include "host/commands/registry.h"
#include "host/snapshots/snapshot_listing.h"
#include "host/snapshots/snapshot_store.h"

namespace lorvane::commands {
namespace {

using snapshots::SnapshotSummary;

// Keeps the listing's order, with one summary_json object for each summary; an empty listing gives
// [].
Json summaries_json(const std::vector<SnapshotSummary>& summaries) {
  Json out = Json::array();
  for (const SnapshotSummary& s : summaries) out.push_back(snapshots::summary_json(s));
  return out;
}

// Takes the listing by value so a failure's error can be moved out. On success each key maps to
// its summaries array, so two surfaces give {key1:[…], key2:[…]}.
Result<Json> project_snapshots_json(Result<snapshots::ProjectSnapshots> surfaces) {
  if (!surfaces) return std::move(surfaces).take_error();
  Json out = Json::object();
  for (const auto& [key, summaries] : *surfaces) out[key] = summaries_json(summaries);
  return out;
}

// The three arguments that name one surface, shared by the list, load, save and delete commands.
const std::vector<ArgSpec> kSurfaceArgs = {
    {"project", ArgType::text}, {"surfaceKind", ArgType::text}, {"surfaceId", ArgType::text}};

// Appends the extra specs after the surface triple, so the surface arguments always come first in
// the spec.
std::vector<ArgSpec> surface_args_and(std::vector<ArgSpec> more) {
  std::vector<ArgSpec> args = kSurfaceArgs;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

}  // namespace

void register_snapshot_commands(CommandTable& table) {
  table.add("list_snapshots", kSurfaceArgs, [](const Args& a) -> Result<Json> {
    auto listing =
        snapshots::list_snapshots(a.text("project"), a.text("surfaceKind"), a.text("surfaceId"));
    if (!listing) return std::move(listing).take_error();
    return summaries_json(*listing);
  });

  table.add(
      "list_project_scene_snapshots", {{"project", ArgType::text}},
      [](const Args& a) -> Result<Json> {
        return project_snapshots_json(snapshots::list_project_scene_snapshots(a.text("project")));
      });

  table.add("list_project_compendium_snapshots", {{"project", ArgType::text}},
            [](const Args& a) -> Result<Json> {
              return project_snapshots_json(
                  snapshots::list_project_compendium_snapshots(a.text("project")));
            });

  table.add("load_snapshot", surface_args_and({{"timestamp", ArgType::text}}),
            [](const Args& a) -> Result<Json> {
              auto loaded = snapshots::load_snapshot(a.text("project"), a.text("surfaceKind"),
                                                     a.text("surfaceId"), a.text("timestamp"));
              if (!loaded) return std::move(loaded).take_error();
              Json out = Json::object();
              // The body is moved out of the loaded result, which is not used again; the sidecar
              // is converted through sidecar_json.
              out["body"] = std::move(loaded->body);
              out["sidecar"] = snapshots::sidecar_json(loaded->sidecar);
              return out;
            });

  table.add("save_snapshot",
            surface_args_and({{"timestamp", ArgType::text},
                              {"body", ArgType::text},
                              {"label", ArgType::optional_text},
                              {"activeSeconds", ArgType::optional_unsigned},
                              {"zeroWordDelta", ArgType::optional_boolean}}),
            [](const Args& a) -> Result<Json> {
              // The decoded value may exceed 32 bits, so anything above 4294967295 is refused
              // here, before the narrowing cast below. For example, 4294967296 returns an argument
              // error instead of wrapping to 0.
              const auto active = a.optional_unsigned("activeSeconds");
              if (active && *active > std::numeric_limits<uint32_t>::max()) {
                return argument_error("save_snapshot", "activeSeconds",
                                      "expected an unsigned 32-bit integer or null");
              }
              const auto label = a.optional_text("label");
              snapshots::SaveRequest request;
              request.project = a.text("project");
              request.surface_kind = a.text("surfaceKind");
              request.surface_id = a.text("surfaceId");
              request.timestamp = a.text("timestamp");
              request.body = a.text("body");
              // The label and active seconds are set only when given, so the request keeps its own
              // defaults otherwise. A missing zeroWordDelta counts as false.
              if (label) request.label = *label;
              if (active) request.active_seconds = static_cast<uint32_t>(*active);
              request.zero_word_delta = a.optional_boolean("zeroWordDelta").value_or(false);
              return null_or_error(snapshots::save_snapshot(request));
            });

  table.add(
      "delete_snapshot", surface_args_and({{"timestamp", ArgType::text}}),
      [](const Args& a) -> Result<Json> {
        return null_or_error(snapshots::delete_snapshot(a.text("project"), a.text("surfaceKind"),
                                                        a.text("surfaceId"), a.text("timestamp")));
      });
}

}  // namespace lorvane::commands
