#pragma once
// Compendium entries: <project>/compendium/<kind>/<sanitised slug>.md, the
// entry's whole text (front matter and body). The commands resolve the project
// through project_dir, so a valid request creates the project layout; a
// refused one changes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "host/support/result.h"

namespace lorvane::store {

struct CompendiumSummary {
  std::string kind;
  std::string slug;
  std::string name;     // from the front matter, else the slug
  std::string tagline;  // from the front matter, else empty
};

// Every entry of every kind, sorted by kind, then by lower-cased name.
Result<std::vector<CompendiumSummary>> list_compendium(std::string_view project);
// The entry's text; empty when the entry has no file yet.
Result<std::string> load_compendium(std::string_view project, std::string_view kind,
                                    std::string_view slug);
Status save_compendium(std::string_view project, std::string_view kind, std::string_view slug,
                       std::string_view body);
// Removes the entry file, then the entry's snapshots.
Status delete_compendium(std::string_view project, std::string_view kind, std::string_view slug);

}  // namespace lorvane::store
