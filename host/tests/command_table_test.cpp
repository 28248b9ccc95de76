/*
 * Tests how CommandTable decodes and checks JSON arguments before any handler runs, and how it
 * matches command names. Most tests use a fixture with one command, "probe", that declares an
 * argument of each type. Its handler counts runs and echoes the decoded values, so a test can show
 * both what was decoded and that a refused call ran nothing. The last test checks the names in the
 * full table built from default HostServices.
 */
#include "host/commands/command_table.h"

#include <gtest/gtest.h>

#include "host/commands/registry.h"

namespace lorvane::commands {
namespace {

// A table with one command taking every argument type; it records what ran.
struct Fixture {
  CommandTable table;
  int runs = 0;
  Json seen;
  Fixture() {
    table.add("probe",
              {{"name", ArgType::text},
               {"note", ArgType::optional_text},
               {"flag", ArgType::boolean},
               {"maybe", ArgType::optional_boolean},
               {"count", ArgType::optional_unsigned},
               {"data", ArgType::bytes},
               {"manifest", ArgType::record},
               {"values", ArgType::optional_array}},
              [this](const Args& a) -> Result<Json> {
                ++runs;
                seen = Json::object();
                seen["name"] = a.text("name");
                // An absent or null optional comes back empty and is written as JSON null, so the
                // dump shows it.
                seen["note"] = a.optional_text("note") ? Json(*a.optional_text("note")) : Json();
                seen["flag"] = a.boolean("flag");
                seen["count"] =
                    a.optional_unsigned("count") ? Json(*a.optional_unsigned("count")) : Json();
                const std::string bytes = a.bytes("data");
                seen["data"] = Json::array();
                // Each byte is pushed as a number, so the dump shows values 0 to 255 rather than
                // characters.
                for (const unsigned char b : bytes) seen["data"].push_back(b);
                seen["values"] = a.array("values");
                return seen;
              });
  }
};

Json valid() {
  // The smallest accepted call: every required key and no optional ones, plus an undeclared
  // "unused" key that must be ignored.
  return Json::parse(R"({"name":"n","flag":true,"data":[0,255],"manifest":{},"unused":1})");
}

TEST(command_table, decodes_arguments_and_ignores_unknown_keys) {
  Fixture f;
  auto r = f.table.dispatch("probe", valid());
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(f.seen.dump(),
            R"({"name":"n","note":null,"flag":true,"count":null,"data":[0,255],"values":[]})");
}

TEST(command_table, refuses_bad_arguments_before_running) {
  const struct {
    std::string key;
    Json value;  // null Json means "remove the key"
    bool remove;
    std::string error;
  } cases[] = {
      {"name", nullptr, true, "invalid args `name` for command `probe`: missing required key"},
      {"name", 3, false, "invalid args `name` for command `probe`: expected a string"},
      {"flag", "true", false, "invalid args `flag` for command `probe`: expected a boolean"},
      {"flag", nullptr, true, "invalid args `flag` for command `probe`: missing required key"},
      {"data", Json::parse("[1,256]"), false,
       "invalid args `data` for command `probe`: expected an array of bytes"},
      {"data", Json::parse("[-1]"), false,
       "invalid args `data` for command `probe`: expected an array of bytes"},
      {"data", Json::parse("[1.5]"), false,
       "invalid args `data` for command `probe`: expected an array of bytes"},
      {"data", "AAEC", false,
       "invalid args `data` for command `probe`: expected an array of bytes"},
      {"note", 1, false, "invalid args `note` for command `probe`: expected a string or null"},
      {"maybe", "yes", false,
       "invalid args `maybe` for command `probe`: expected a boolean or null"},
      {"count", -1, false,
       "invalid args `count` for command `probe`: expected a non-negative integer or null"},
      {"count", 1.5, false,
       "invalid args `count` for command `probe`: expected a non-negative integer or null"},
      {"manifest", Json::array(), false,
       "invalid args `manifest` for command `probe`: expected an object"},
      {"values", Json::object(), false,
       "invalid args `values` for command `probe`: expected an array or null"},
  };
  for (const auto& c : cases) {
    // A fresh fixture per case keeps the run counter at zero unless this case's call reached the
    // handler.
    Fixture f;
    Json args = valid();
    if (c.remove) {
      args.erase(c.key);
    } else {
      args[c.key] = c.value;
    }
    auto r = f.table.dispatch("probe", args);
    ASSERT_FALSE(r.ok()) << c.key;
    EXPECT_EQ(r.error(), c.error);
    // Zero runs shows that a refused argument stops the call before the handler.
    EXPECT_EQ(f.runs, 0);
  }
}

TEST(command_table, null_optionals_and_missing_args_object) {
  Fixture f;
  Json args = valid();
  args["note"] = nullptr;
  args["maybe"] = nullptr;
  args["count"] = nullptr;
  args["values"] = nullptr;
  EXPECT_TRUE(f.table.dispatch("probe", args).ok());

  CommandTable t;
  t.add("none", {}, [](const Args&) -> Result<Json> { return "ran"; });
  // A null args value is accepted like an empty object. Any other non-object is refused with a
  // message that names no key.
  EXPECT_EQ(t.dispatch("none", Json()).value(), "ran");
  EXPECT_EQ(t.dispatch("none", Json::array()).error(),
            "invalid args for command `none`: expected an object");
}

TEST(command_table, unknown_and_capitalised_names_run_nothing) {
  Fixture f;
  for (const std::string name : {"Probe", "PROBE", "probe ", "", "nope"}) {
    auto r = f.table.dispatch(name, valid());
    ASSERT_FALSE(r.ok());
    // Names match exactly, with no case folding or trimming, so "probe " is not found. The name
    // appears in the message unquoted.
    EXPECT_EQ(r.error(), "command " + name + " not found");
  }
  EXPECT_EQ(f.runs, 0);
}

TEST(command_table, registered_names_are_lower_snake_case) {
  HostServices services;
  const CommandTable table = build_command_table(services);
  for (const std::string& name : table.names()) {
    // Only a to z and underscore pass, so a digit or capital in any registered name fails the
    // test.
    for (const char c : name) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '_') << name;
  }
}

}  // namespace
}  // namespace lorvane::commands
