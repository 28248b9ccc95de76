#pragma once
// Typed docs: <project>/<doc type>/<sanitised name>.md. The doc commands
// resolve the project through project_dir, so a valid request creates the
// project layout; a refused one changes nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/support/result.h"

namespace lorvane::store {

struct DocBody {
  std::string doc_type;
  std::string name;
  std::string body;
};

// The doc names of each type, in the order of kDocTypes, each list in byte order.
using DocsByType = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The doc's text; empty when the doc has no file yet.
Result<std::string> load_doc(std::string_view project, std::string_view doc_type,
                             std::string_view name);
Status save_doc(std::string_view project, std::string_view doc_type, std::string_view name,
                std::string_view body);
// A missing file is no error. A name that sanitises to empty is accepted and
// addresses ".md", which no other command creates.
Status delete_doc(std::string_view project, std::string_view doc_type, std::string_view name);
Result<DocsByType> list_docs_by_type(std::string_view project);
// The backstory docs, then the freewrite docs, each in folder order; creates nothing.
Result<std::vector<DocBody>> load_all_docs(std::string_view project);

}  // namespace lorvane::store
