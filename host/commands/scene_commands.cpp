// Scene files: load, save, delete, and the two project-wide scene lists.
#include "host/commands/registry.h"
#include "host/store/scenes.h"

namespace lorvane::commands {

// Each command reads the project, and where needed the scene id, as text and forwards them to the
// scene store. A store error is returned unchanged as the command's error.
void register_scene_commands(CommandTable& table) {
  table.add("load_scene", {{"project", ArgType::text}, {"sceneId", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              auto body = store::load_scene(args.text("project"), args.text("sceneId"));
              // On failure the store's error is moved out and returned. On success the loaded body
              // itself becomes the reply value.
              if (!body) return std::move(body).take_error();
              return std::move(body).value();
            });

  table.add("save_scene",
            {{"project", ArgType::text}, {"sceneId", ArgType::text}, {"body", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              return null_or_error(
                  store::save_scene(args.text("project"), args.text("sceneId"), args.text("body")));
            });

  table.add("delete_scene", {{"project", ArgType::text}, {"sceneId", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              return null_or_error(store::delete_scene(args.text("project"), args.text("sceneId")));
            });

  // Replies with an array of {id, words} objects, one for each scene document the store lists, in
  // the store's order. For example, two scenes give [{"id":…,"words":…},{"id":…,"words":…}].
  table.add("list_scene_docs", {{"project", ArgType::text}}, [](const Args& args) -> Result<Json> {
    auto scenes = store::list_scene_docs(args.text("project"));
    if (!scenes) return std::move(scenes).take_error();
    Json out = Json::array();
    for (const store::SceneDocInfo& s : *scenes)
      out.push_back(Json{{"id", s.id}, {"words", s.words}});
    return out;
  });

  table.add("load_all_scenes", {{"project", ArgType::text}}, [](const Args& args) -> Result<Json> {
    auto scenes = store::load_all_scenes(args.text("project"));
    if (!scenes) return std::move(scenes).take_error();
    Json out = Json::array();
    // Iterates by non-const reference so each id and body can be moved into the reply instead of
    // copied, because the store's result is not used afterwards.
    for (store::SceneBody& s : *scenes)
      out.push_back(Json{{"id", std::move(s.id)}, {"body", std::move(s.body)}});
    return out;
  });
}

}  // namespace lorvane::commands
