// Typed docs: load, save, delete, the names by type, and the bulk load.
#include "host/commands/registry.h"
#include "host/store/typed_docs.h"

namespace lorvane::commands {

// Registers the five typed-doc commands. The docType argument arrives in camel case and is passed
// on as the store's doc type. Errors from the store come back unchanged.
void register_doc_commands(CommandTable& table) {
  table.add(
      "load_doc", {{"project", ArgType::text}, {"docType", ArgType::text}, {"name", ArgType::text}},
      [](const Args& args) -> Result<Json> {
        // The body is returned as a JSON string. A store error such as a missing doc becomes the
        // command's error.
        auto body = store::load_doc(args.text("project"), args.text("docType"), args.text("name"));
        if (!body) return std::move(body).take_error();
        return std::move(body).value();
      });

  table.add("save_doc",
            {{"project", ArgType::text},
             {"docType", ArgType::text},
             {"name", ArgType::text},
             {"body", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              return null_or_error(store::save_doc(args.text("project"), args.text("docType"),
                                                   args.text("name"), args.text("body")));
            });

  table.add("delete_doc",
            {{"project", ArgType::text}, {"docType", ArgType::text}, {"name", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              return null_or_error(
                  store::delete_doc(args.text("project"), args.text("docType"), args.text("name")));
            });

  table.add("list_docs_by_type", {{"project", ArgType::text}},
            [](const Args& args) -> Result<Json> {
              // Any failure in the store listing fails the whole command.
              auto lists = store::list_docs_by_type(args.text("project"));
              if (!lists) return std::move(lists).take_error();
              Json out = Json::object();
              // out is an ordered JSON object, so the type keys keep the order in which the
              // store's lists are walked, each mapping to an array of names.
              for (auto& [type, names] : *lists) out[type] = std::move(names);
              return out;
            });

  table.add("load_all_docs", {{"project", ArgType::text}}, [](const Args& args) -> Result<Json> {
    auto docs = store::load_all_docs(args.text("project"));
    if (!docs) return std::move(docs).take_error();
    Json out = Json::array();
    // Each doc becomes an object keyed doc_type, name and body, in snake case even though the
    // argument keys are camel case. The strings are moved, since docs is dropped after the loop.
    for (store::DocBody& d : *docs)
      out.push_back(Json{{"doc_type", std::move(d.doc_type)},
                         {"name", std::move(d.name)},
                         {"body", std::move(d.body)}});
    return out;
  });
}

}  // namespace lorvane::commands
