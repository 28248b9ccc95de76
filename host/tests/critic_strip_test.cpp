#include "host/snapshots/critic_strip.h"

#include <gtest/gtest.h>

namespace lorvane::snapshots {
namespace {

TEST(critic_strip, drops_notes_unwraps_highlights_and_leaves_the_rest) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"one{>>aside<<}two", "onetwo"},
      {"{==a==}{>>n<<}", "a"},
      {"{==[yellow] gold==}", "[yellow] gold"},
      {"~~cut~~ text", "~~cut~~ text"},
      // A highlight's text is taken as it stands: a note inside it survives.
      {"{==a {>>n<<} b==}", "a {>>n<<} b"},
      // Openers without a closer anywhere later are plain text.
      {"{==open", "{==open"},
      {"{>>open", "{>>open"},
      {"a {>>x<< } b", "a {>>x<< } b"},
      // The closer is the first one, searched across lines and other marks.
      {"a{>>one\ntwo<<}b<<}c", "ab<<}c"},
      {"{==x {>>y==} z<<}", "x {>>y z<<}"},
      {"{=={==a==}==}", "{==a==}"},
      // Delimiters that overlap their opener do not close it.
      {"{==}", "{==}"},
      {"{>>}", "{>>}"},
      {"{=====}", "="},
      {"{{==a==}", "{a"},
      {"\xC3\xA9{>>\xE2\x80\x94<<}\xC3\xA9", "\xC3\xA9\xC3\xA9"},
      {"bad\xFF{==\xFE==}", "bad\xFF\xFE"},
  };
  for (const auto& c : cases) EXPECT_EQ(strip_critic_for_words(c.in), c.out) << c.in;
}

TEST(critic_strip, unmatched_openers_stay_linear) {
  // 200,000 openers without closers: a rescan per opener would take minutes.
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "{=={>>";
  EXPECT_EQ(strip_critic_for_words(text), text);
}

}  // namespace
}  // namespace lorvane::snapshots
