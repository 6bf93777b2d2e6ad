/*
 * Feeds short plan texts to the map baker and checks the TMX text or the faults that come out.
 * Most plans add lines to a common valley whose river parts the player in the west from the east,
 * so a test spells out only what it is about. The duel test goes round baked() and fills a Draft
 * itself, because it looks at single soldiers and tiles rather than at finished text.
 */
#include "bake/maps/baker.h"

#include <gmock/gmock.h>

#include "bake/maps/draft.h"

namespace sancak::maps {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The player stands west of a river.
const std::string kValley = "map 50 40\nriver 4 50,-5 50,105\nplayer 15,50 6 swordy\n";
const std::string kBridged = kValley + "road 0,50 100,50\n";

BakedMap baked(const std::string& text, const std::string& ages = "") {
    return bakeMap(readPlan("a0b0.plan", text), readPlan("ages.txt", ages));
}

TEST(MapBaker, RefusesAFaultyPlanByItsLine) {
    // kValley is three lines long and ends in a line break, so the line appended to it is the
    // fourth: hence the "a0b0.plan:4: " expected below.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"enemy 80,50 4 knight", "no way leads from the player's army to 80,50"},
        {"enemy 50,50 4 knight", "50,50 is on blocked ground"},
        {"area 80,40 90,60 winIfPlayerEnters", "no way leads from the player's army into"},
        {"ally 20,20 galleon", "a ship needs deeper water"},
        {"enemy 30,50 4 knigth", "does not know the word \"knigth\""},
        {"enemy 30,50 knight helthFactor=2", "does not know the word"},
        {"enemy 30,50 9000 knight", "a troop is 1 to 500 strong"},
        {"forest 10,10", "has 0 of its 1 numbers"},
        {"swamp 4 10,10", "no line begins with \"swamp\""},
    };
    for (const auto& [line, why] : cases) {
        const BakedMap map = baked(kValley + line);
        EXPECT_THAT(map.tmx, IsEmpty()) << line;
        // front() of an empty vector is undefined, so the test has to stop here if there is no
        // fault. Only the first fault is compared; others may follow it.
        ASSERT_THAT(map.faults, ::testing::Not(IsEmpty())) << line;
        EXPECT_THAT(map.faults.front(), ::testing::StartsWith("a0b0.plan:4: "));
        EXPECT_THAT(map.faults.front(), HasSubstr(why));
    }
    EXPECT_THAT(baked("map 50 400\nplayer 5,5 swordy").faults, ElementsAre(HasSubstr("166 tiles")));
    EXPECT_THAT(baked("").faults, ElementsAre(HasSubstr("a plan needs")));
}

TEST(MapBaker, WaysLeadOverRiversAndThroughWalls) {
    const std::string enemy = "enemy 80,50 4 knight\n";
    const std::string walls = "walls enemy 66,20 94,80\n";
    for (const std::string crossing :
         {"road 0,50 100,50\n", "track 0,50 100,50\n", "ford 50,20\n"}) {
        EXPECT_THAT(baked(kValley + crossing + enemy).faults, IsEmpty()) << crossing;
    }
    EXPECT_THAT(baked(kBridged + walls + enemy).faults, IsEmpty());
    // The ford gets the army over the river, but the walls still enclose 80,50. In the plan above,
    // the road along 50 also leads through them.
    EXPECT_THAT(baked(kValley + "ford 50,20\n" + walls + enemy).faults,
                ElementsAre(HasSubstr("no way leads")));
}

TEST(MapBaker, ThePlansAndTheAgesStrengthWeighOnThePlayersSoldiers) {
    // The factors are reciprocals of the two strengths multiplied: 1 / (2 * 2) = 0.25 for health
    // and 1 / (5 * 1) = 0.2 for damage. The line for age 1 must leave no trace.
    const std::string tmx = baked(kValley + "strength 2 5", "age 0 2 1\nage 1 9 9").tmx;
    EXPECT_THAT(tmx, HasSubstr(R"(name="healthFactor" value="0.25")"));
    EXPECT_THAT(tmx, HasSubstr(R"(name="damageFactor" value="0.2")"));
}

TEST(MapBaker, OnlyASnowFieldNamesTheWinterSheets) {
    // The line break stays at the front of the rest, so a climate word can be put at the end of
    // the map line.
    const std::string field = kValley.substr(kValley.find('\n'));
    for (const std::string climate : {"", " grass", " woodland", " steppe", " dry"}) {
        const std::string tmx = baked("map 50 40" + climate + field).tmx;
        EXPECT_THAT(tmx, HasSubstr(R"(source="../terrain/thicket.tsx")")) << climate;
        EXPECT_THAT(tmx, ::testing::Not(HasSubstr("_winter"))) << climate;
    }
    const std::string winter = baked("map 50 40 snow" + field).tmx;
    for (const std::string sheet : {"meadow", "rock", "peak", "crag", "boulder", "stones",
                                    "thicket", "bushes", "bush", "scrub"}) {
        EXPECT_THAT(winter, HasSubstr("source=\"../terrain/" + sheet + "_winter.tsx\"")) << sheet;
    }
    // Flowers never grow on snow, and the other sheets serve every climate.
    for (const std::string kept : {"flowers", "bridge", "snow", "earth", "water"}) {
        EXPECT_THAT(winter, HasSubstr("source=\"../terrain/" + kept + ".tsx\"")) << kept;
    }
}

TEST(MapBaker, TheGuestsArmyMirrorsTheHostsRoundWhateverIsInTheWay) {
    // Mirrored through the middle, the player's 15,50 becomes 85,50, close to these rocks.
    Draft draft(readPlan("duel", kBridged + "rocks 3 86,60\nduel 14 swordy 5 horsy"));
    deployDuel(draft, *draft.plan.first("duel"));

    // Each side has 14 + 5 = 19 soldiers, stored as host, guest, host, guest. The loop reads index
    // + 1, so a wrong count must end the test first.
    ASSERT_EQ(draft.objects.size(), 2 * 19U);
    for (std::size_t index = 0; index < draft.objects.size(); index += 2) {
        const Object& host = draft.objects[index];
        const Object& guest = draft.objects[index + 1];
        EXPECT_EQ(guest.name, host.name);
        EXPECT_EQ(guest.keys.at("team"), "enemy");
        EXPECT_LT(distance(host.point + guest.point, draft.plan.size()), 1);
        EXPECT_TRUE(draft.land.isOpen(tileAt(guest.point)));
    }
}

}  // namespace
}  // namespace sancak::maps
