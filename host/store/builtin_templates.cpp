// The beat sheets a new project can start from. Each text is written to the
// templates folder byte for byte, so the files read the same in any editor and
// parse the same in the UI; keep every value free of double quotes and
// backslashes so nothing needs escaping.
#include "host/store/builtin_templates.h"

#include <array>

namespace lorvane::store {
namespace {

// blank
constexpr std::string_view kBlank =
    "name: \"Blank\"\n"
    "beats:\n"
    "  - name: \"New beat\"\n";

// three-act
constexpr std::string_view kThreeAct =
    "name: \"Three Act\"\n"
    "beats:\n"
    "  - name: \"Act I\"\n"
    "  - name: \"Act II\"\n"
    "  - name: \"Act III\"\n";

// 15-beat-dramatic-structure
constexpr std::string_view k15BeatDramaticStructure =
    "name: \"15-Beat Dramatic Structure\"\n"
    "beats:\n"
    "  - name: \"Opening Image\"\n"
    "    notes: \"A snapshot of the protagonist's world before the story shifts. Mirror of the "
    "final image.\"\n"
    "  - name: \"Theme Stated\"\n"
    "    notes: \"Someone (often offhand) names the lesson the protagonist must eventually "
    "learn.\"\n"
    "  - name: \"Set-Up\"\n"
    "    notes: \"Establish the everyday: characters, world, what the protagonist lacks.\"\n"
    "  - name: \"Catalyst\"\n"
    "    notes: \"The inciting event that disrupts the status quo.\"\n"
    "  - name: \"Debate\"\n"
    "    notes: \"Hesitation or resistance. The protagonist isn't sure they want this.\"\n"
    "  - name: \"Break into Two\"\n"
    "    notes: \"Commitment. The protagonist enters the new world and the journey begins.\"\n"
    "  - name: \"B Story\"\n"
    "    notes: \"A secondary thread (often a relationship) that carries the theme.\"\n"
    "  - name: \"Fun and Games\"\n"
    "    notes: \"The promise of the premise. The set pieces the audience came for.\"\n"
    "  - name: \"Midpoint\"\n"
    "    notes: \"A false victory or false defeat. The stakes rise.\"\n"
    "  - name: \"Bad Guys Close In\"\n"
    "    notes: \"Pressure builds. Allies waver. Internal cracks show.\"\n"
    "  - name: \"All Is Lost\"\n"
    "    notes: \"The lowest point. Everything appears to fail.\"\n"
    "  - name: \"Dark Night of the Soul\"\n"
    "    notes: \"Reflection in the wake of loss before the answer arrives.\"\n"
    "  - name: \"Break into Three\"\n"
    "    notes: \"The realization that unlocks the way forward. The lesson clicks.\"\n"
    "  - name: \"Finale\"\n"
    "    notes: \"The protagonist applies what they've learned. Resolution.\"\n"
    "  - name: \"Final Image\"\n"
    "    notes: \"Mirror of the opening. How far the world (and the protagonist) has changed.\"\n";

// heros-journey
constexpr std::string_view kHerosJourney =
    "name: \"Hero's Journey\"\n"
    "beats:\n"
    "  - name: \"Ordinary World\"\n"
    "    notes: \"The protagonist's life before the call. Establish what's at stake by showing "
    "what they have.\"\n"
    "  - name: \"Call to Adventure\"\n"
    "    notes: \"Something disrupts the ordinary world and demands a response.\"\n"
    "  - name: \"Refusal of the Call\"\n"
    "    notes: \"Resistance, hesitation, fear. The protagonist tries to stay where they are.\"\n"
    "  - name: \"Meeting the Mentor\"\n"
    "    notes: \"Guidance arrives \u2014 a person, a gift, a piece of knowledge that makes the "
    "journey possible.\"\n"
    "  - name: \"Crossing the Threshold\"\n"
    "    notes: \"Commitment. The protagonist leaves the known world for the unknown.\"\n"
    "  - name: \"Tests, Allies, Enemies\"\n"
    "    notes: \"Encounters that shape the protagonist and reveal who they are in the new "
    "world.\"\n"
    "  - name: \"Approach to the Inmost Cave\"\n"
    "    notes: \"Preparation before the central trial. The protagonist gathers themselves.\"\n"
    "  - name: \"The Ordeal\"\n"
    "    notes: \"The crisis. The protagonist faces what they fear most.\"\n"
    "  - name: \"The Reward\"\n"
    "    notes: \"Survives the ordeal and earns something vital \u2014 a treasure, a truth, a "
    "transformation begun.\"\n"
    "  - name: \"The Road Back\"\n"
    "    notes: \"Pressure to return home. Complications follow; the journey isn't over.\"\n"
    "  - name: \"The Resurrection\"\n"
    "    notes: \"A final test. The protagonist is reborn \u2014 the transformation completes.\"\n"
    "  - name: \"Return with the Elixir\"\n"
    "    notes: \"Home with what was gained. The world reflects the change in the protagonist.\"\n";

// seven-point-story
constexpr std::string_view kSevenPointStory =
    "name: \"Seven-Point Story Structure\"\n"
    "beats:\n"
    "  - name: \"Hook\"\n"
    "    notes: \"The protagonist's starting state \u2014 the opposite of where they'll end.\"\n"
    "  - name: \"Plot Turn 1\"\n"
    "    notes: \"The event that launches the story. The protagonist crosses into the conflict.\"\n"
    "  - name: \"Pinch 1\"\n"
    "    notes: \"Pressure that forces a reaction. The antagonist or central obstacle shows its "
    "teeth.\"\n"
    "  - name: \"Midpoint\"\n"
    "    notes: \"A shift from reaction to action. The protagonist stops responding and starts "
    "driving.\"\n"
    "  - name: \"Pinch 2\"\n"
    "    notes: \"A harder pressure. Mentor figures fall, support fails, the lowest point.\"\n"
    "  - name: \"Plot Turn 2\"\n"
    "    notes: \"The realization or revelation needed to resolve the conflict. The protagonist "
    "has what they need.\"\n"
    "  - name: \"Resolution\"\n"
    "    notes: \"The protagonist's final state \u2014 the opposite of the hook. The arc "
    "closes.\"\n";

constexpr std::array<BuiltinTemplate, 5> kBuiltinTemplates = {{
    {"blank", kBlank},
    {"three-act", kThreeAct},
    {"15-beat-dramatic-structure", k15BeatDramaticStructure},
    {"heros-journey", kHerosJourney},
    {"seven-point-story", kSevenPointStory},
}};

}  // namespace

std::span<const BuiltinTemplate> builtin_templates() {
  return kBuiltinTemplates;
}

}  // namespace lorvane::store
