// Whole projects, the folder export, raw byte saves and the demo wipe.
#include "host/commands/registry.h"
#include "host/store/folder_export.h"
#include "host/store/project_paths.h"
#include "host/store/projects.h"
#include "host/store/save_bytes.h"

namespace lorvane::commands {
namespace {

// One name shared by the registration and the manifest error texts, so both always match.
constexpr const char* kExport = "export_project_folder";

// Writes that leave the storage root go only where the writer pointed a dialog.
Error not_granted(const std::string& path) {
  // The error names the refused path and says it must first be chosen in a dialog.
  return error("not allowed to write to " + path + ": choose it in a dialog first");
}

// Reads the text fields of one manifest item; any other shape refuses the request.
Result<std::vector<std::string>> text_fields(const Json& item, std::string_view list,
                                             std::initializer_list<const char*> keys) {
  // Errors are reported against the manifest argument with a path inside it. For example, a scenes
  // item without wbs gives "scenes.wbs: expected a string".
  if (!item.is_object())
    return argument_error(kExport, "manifest", std::string(list) + ": expected objects");
  std::vector<std::string> out;
  // out follows the order of keys, so the caller reads positions 0, 1 and 2 in that order.
  for (const char* key : keys) {
    const auto it = item.find(key);
    if (it == item.end() || !it->is_string())
      return argument_error(kExport, "manifest",
                            std::string(list) + "." + key + ": expected a string");
    out.push_back(it->get<std::string>());
  }
  return out;
}

Result<store::ExportManifest> decode_manifest(const Json& raw) {
  store::ExportManifest manifest;
  // Both lists must be present as arrays before any item is read. Empty arrays are accepted.
  for (const char* list : {"scenes", "compendium"}) {
    const auto it = raw.find(list);
    if (it == raw.end() || !it->is_array())
      return argument_error(kExport, "manifest", std::string(list) + ": expected an array");
  }
  // The first bad item stops decoding, and no partial manifest is returned.
  for (const Json& item : raw["scenes"]) {
    auto f = text_fields(item, "scenes", {"scene_id", "wbs", "title"});
    if (!f) return std::move(f).take_error();
    // Positions follow the key order passed just above: scene_id, wbs, title.
    manifest.scenes.push_back({std::move((*f)[0]), std::move((*f)[1]), std::move((*f)[2])});
  }
  for (const Json& item : raw["compendium"]) {
    auto f = text_fields(item, "compendium", {"kind", "slug", "name"});
    if (!f) return std::move(f).take_error();
    manifest.compendium.push_back({std::move((*f)[0]), std::move((*f)[1]), std::move((*f)[2])});
  }
  return manifest;
}

}  // namespace

// The export and save_bytes handlers capture services by reference, so services must outlive the
// table.
void register_project_commands(CommandTable& table, HostServices& services) {
  table.add("list_projects", {}, [](const Args&) -> Result<Json> {
    auto names = store::list_projects();
    if (!names) return std::move(names).take_error();
    return Json(std::move(names).value());
  });

  table.add(
      "create_project", {{"name", ArgType::text}, {"outlineYaml", ArgType::text}},
      [](const Args& args) -> Result<Json> {
        return null_or_error(store::create_project(args.text("name"), args.text("outlineYaml")));
      });

  table.add("delete_project", {{"name", ArgType::text}}, [](const Args& args) -> Result<Json> {
    return null_or_error(store::delete_project(args.text("name")));
  });

  table.add("archive_project",
            {{"name", ArgType::text}, {"toDesktop", ArgType::boolean}, {"suffix", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              auto destination = store::archive_project(
                  args.text("name"), args.boolean("toDesktop"), args.text("suffix"));
              if (!destination) return std::move(destination).take_error();
              return std::move(destination).value();
            });

  table.add("wipe_demo_files", {},
            [](const Args&) -> Result<Json> { return null_or_error(store::wipe_demo_files()); });

  table.add(kExport,
            {{"project", ArgType::text}, {"destDir", ArgType::text}, {"manifest", ArgType::record}},
            [&services](const Args& args) -> Result<Json> {
              auto manifest = decode_manifest(args.record("manifest"));
              if (!manifest) return std::move(manifest).take_error();
              // The project name must resolve through project_path, so an invalid project fails
              // before the grant is checked.
              if (auto source = store::project_path(args.text("project")); !source)
                return std::move(source).take_error();
              const std::string& dest = args.text("destDir");
              // Checks run in this order: manifest, then project, then destination grant, so an
              // unfixed manifest is reported first.
              if (!services.grants.allows_folder(dest)) return not_granted(dest);
              auto result = store::export_project_folder(args.text("project"), dest, *manifest);
              if (!result) return std::move(result).take_error();
              Json out = Json::object();
              // The counts and the final destination are returned together in one object.
              out["scenes_written"] = result->scenes_written;
              out["compendium_written"] = result->compendium_written;
              out["dest"] = std::move(result->dest);
              return out;
            });

  table.add("save_bytes", {{"path", ArgType::text}, {"data", ArgType::bytes}},
            [&services](const Args& args) -> Result<Json> {
              const std::string& path = args.text("path");
              // The path is checked against the granted files before the byte array is converted
              // or anything is written.
              if (!services.grants.allows_file(path)) return not_granted(path);
              return null_or_error(store::save_bytes(path, args.bytes("data")));
            });
}

}  // namespace lorvane::commands
