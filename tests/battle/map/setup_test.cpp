/*
 * Checks how a battle is set up from a map: its size and grids, the refusal of maps it cannot use,
 * the placing of objects, the script, and the keys of playerBase. A map that is refused gives way
 * to maps/small.tmx, and without that the player returns to the menu. Tests tell the two maps
 * apart by width, since the small one is written 30 tiles wide and tmx makes 40 unless told
 * otherwise. The last tests feed in extreme numbers and check that positions stay finite.
 */
#include <filesystem>
#include <functional>

#include "battle/map/loader_fixture.h"
#include "core/scenes.h"
#include "engine/bitmap.h"

namespace sancak {
namespace {

using namespace testing;

TEST_F(Loader, MeasuresTheMapForGridsAndCamera) {
    load("");
    // The map is 40 tiles of 100 by 40 of 60, thus 4000 by 2400. With cells 200 on a side that
    // makes 20 by 12.
    EXPECT_EQ((GridIndex{battle->cellCountX, battle->cellCountY}), (GridIndex{20, 12}));
    EXPECT_EQ((GridIndex{battle->tileCountX, battle->tileCountY}), (GridIndex{40, 40}));
    EXPECT_FLOAT_EQ(battle->mapNode->scale(), 0.64f);
    EXPECT_NEAR(battle->minZoom, 0.3556, 0.0001);
    EXPECT_EQ(battle->cloudShadows.size(), 2u);

    TheGame::currentAge = kLastAge;
    load("");
    // The last age starts half as close again, 0.64 * 1.5 = 0.96, and maxZoom stands in the same
    // ratio to that, 1.44.
    EXPECT_FLOAT_EQ(battle->mapNode->scale(), 0.96f);
    EXPECT_FLOAT_EQ(battle->maxZoom, 1.44f);
}

TEST_F(Loader, AMapThatDoesNotFitOrLoadGivesWayToTheSmallOne) {
    assets.write("maps/small.tmx", tmx("", 30, 30));
    // The first two are just too large: 101 * 100 = 10100 and 167 * 60 = 10020, while the 100 by
    // 166 map below, 10000 by 9960, still loads. The third is too low with 3 rows, and the last is
    // broken XML.
    for (const std::string& map :
         {tmx("", 101, 40), tmx("", 40, 167), tmx("", 40, 3), std::string("<map")}) {
        // A capture made anew for each map keeps the reason for an earlier refusal from satisfying
        // this check.
        const LogCapture reasons;
        EXPECT_EQ(loadMap(map)->tileCountX, 30) << map;
        EXPECT_THAT(reasons.lines(), Contains(HasSubstr("maps/chosen.tmx")));
    }
    EXPECT_EQ(loadMap(tmx("", 100, 166))->tileCountY, 166);
    EXPECT_EQ(TheGame::currentlySelectedBattle.reward, 100);

    // This flag brings up the small map although the chosen one is sound, and the reward drops
    // from 100 to 0.
    TheGame::willOpenJumpMap = true;
    EXPECT_EQ(loadMap(tmx(""))->tileCountX, 30);
    EXPECT_EQ(TheGame::currentlySelectedBattle.reward, 0);
}

TEST_F(Loader, AMapThatABattleWouldMisreadIsRefusedWithItsReason) {
    assets.write("maps/small.tmx", tmx("", 30, 30));
    std::string smallTiles = tmx("", 80, 80);
    // The 31 characters replaced are the whole text searched for. At 80 by 80 tiles of 50 by 30
    // the map still measures 4000 by 2400, so the tile size is the one thing left to refuse.
    smallTiles.replace(smallTiles.find("tilewidth='100' tileheight='60'"), 31,
                       "tilewidth='50' tileheight='30'");
    const std::string knight = "<template><object name='knight'/></template>";
    assets.write("maps/knight.tx", knight);
    // Lacks its closing bracket. The next two are whole templates with something left over after
    // the end, and that must count as broken too.
    assets.write("maps/cut.tx", knight.substr(0, knight.size() - 1));
    assets.write("maps/junk.tx", knight + "</object>");
    assets.write("maps/text.tx", knight + "knight");
    assets.write("maps/empty.tx", "<template></template>");
    assets.write("maps/again.tx", "<template><object template='knight.tx'/></template>");
    assets.write("maps/nameless.tx", "<template><object width='20'/></template>");
    const std::string plain = "<tileset tilewidth='100' tileheight='60'>"
                              "<image source='tile.png' width='100' height='60'/></tileset>";
    assets.write("maps/plain.tsx", plain);
    // The same files through links: to a folder of the assets, and to one beside them.
    assets.link(assets.path() + "/maps", "linked");
    const TemporaryFolder elsewhere;
    elsewhere.write("plain.tsx", plain);
    elsewhere.write("knight.tx", knight);
    // A link that lies inside the assets but leads out of them, so a check of the path's text
    // alone would let it through.
    assets.link(elsewhere.path(), "maps/away");
    // Climbs from maps through the assets folder to its parent and down into the other temporary
    // folder. It begins with the assets' own path, so comparing beginnings is not enough. It
    // relies on both temporary folders having the same parent.
    const std::string outside = assets.path() + "/maps/../../" +
                                std::filesystem::path(elsewhere.path()).filename().string();
    const auto tiledFrom = [](const std::string& file) {
        return tmx("<tileset firstgid='1' source='" + file + "'/>");
    };
    const auto madeFrom = [](const std::string& file) {
        return tmx(group("objects", "<object template='" + file + "' x='10' y='10'/>"));
    };
    // Pairs a map with words that its reason in the log must contain. Files that are gone, lie
    // outside, are damaged, or are templates without a usable name have different reasons, so a
    // refusal on the wrong ground fails the test. A name left empty on the placed object does not
    // make up for a nameless template.
    const std::pair<std::string, std::string> refusals[]{
        {smallTiles, "has tiles of 50 by 30; a battle needs tiles of 100 by 60"},
        {tiledFrom("gone.tsx"), "a tileset's file is missing or broken: gone.tsx"},
        {tiledFrom(assets.path() + "/maps/gone.tsx"),
         "a tileset's file is missing or broken: " + assets.path() + "/maps/gone.tsx"},
        {tiledFrom(elsewhere.path() + "/plain.tsx"),
         "a tileset's file must lie inside the assets folder"},
        {tiledFrom(outside + "/plain.tsx"), "a tileset's file must lie inside the assets folder"},
        {tiledFrom(assets.path() + "/maps/away/plain.tsx"),
         "a tileset's file must lie inside the assets folder"},
        {madeFrom("gone.tx"), "an object's template is missing or broken: gone.tx"},
        {madeFrom("../../outside.tx"), "an object's template must lie inside the assets folder"},
        {madeFrom(outside + "/knight.tx"),
         "an object's template must lie inside the assets folder"},
        {madeFrom(assets.path() + "/maps/away/knight.tx"),
         "an object's template must lie inside the assets folder"},
        {madeFrom("cut.tx"), "an object's template is missing or broken"},
        {madeFrom("junk.tx"), "an object's template is missing or broken"},
        {madeFrom("text.tx"), "an object's template is missing or broken"},
        {madeFrom("empty.tx"), "an object's template is missing or broken"},
        {madeFrom("again.tx"), "an object's template is itself made from a template"},
        {madeFrom("nameless.tx"), "an object's template gives it no name"},
        {tmx(group("objects", "<object template='nameless.tx' name='' x='10' y='10'/>")),
         "an object's template gives it no name"},
    };
    for (const auto& [map, reason] : refusals) {
        const LogCapture reasons;
        EXPECT_EQ(loadMap(map)->tileCountX, 30) << map;
        // The refusal is logged once; a second line naming the chosen map would fail here.
        EXPECT_THAT(reasons.lines(), Contains(HasSubstr("maps/chosen.tmx")).Times(1));
        EXPECT_THAT(reasons.lines(), Contains(HasSubstr(reason)));
    }
    // Named from inside the assets, by its whole path too, the same files serve.
    for (const std::string& map :
         {tiledFrom("plain.tsx"), tiledFrom(assets.path() + "/maps/plain.tsx"),
          tiledFrom(assets.path() + "/maps/away/../plain.tsx"),
          tiledFrom(assets.path() + "/linked/plain.tsx"),
          madeFrom(assets.path() + "/maps/knight.tx")}) {
        const LogCapture reasons;
        // The full 40 tiles show that the chosen map was kept. In away/../plain.tsx the dots
        // cancel the link's name, which leaves maps/plain.tsx; followed through the link they
        // would lead out of the assets.
        EXPECT_EQ(loadMap(map)->tileCountX, 40) << map;
        EXPECT_THAT(reasons.lines(), Each(Not(HasSubstr("maps/chosen.tmx")))) << map;
    }
}

TEST_F(Loader, NumbersTooLargeForTheGameCountAsAMillionEitherWay) {
    using Reading = std::function<float(const BattleScene&)>;
    const Reading firstHealth = [](const BattleScene& b) { return healthFactorOf(b.units.at(0)); };
    const Reading firstDamage = [](const BattleScene& b) { return damageFactorOf(b.units.at(0)); };
    const Reading firstX = [](const BattleScene& b) { return b.units.at(0)->position().x; };
    const Reading firstY = [](const BattleScene& b) { return b.units.at(0)->position().y; };
    // 1e39 is too large for a float and 1e400 for a double as well, yet both come out as a million
    // with their sign kept. 2e6 would fit and is cut down too, while the word inf reads as 0. The
    // limit is put on x, y and height before y is turned over, which is why the results are 2400 -
    // 1e6 and 2400 - 1400 - 1e6.
    const struct {
        std::string objects;
        Reading reading;
        float value;
    } cases[]{
        {object("tatar", "healthFactor=1e39"), firstHealth, 1e6f},
        {object("tatar", "damageFactor=1e400"), firstDamage, 1e6f},
        {object("tatar", "damageFactor=-1e39"), firstDamage, -1e6f},
        {object("tatar", "damageFactor=2e6"), firstDamage, 1e6f},
        {object("playerBase", "speedFactor=1e39"), [](auto& b) { return b.speedFactor; }, 1e6f},
        {object("playerBase", "winTime=1e400"), [](auto& b) { return b.winTime; }, 1e6f},
        {object("tent2", "archer=5 productionBegins=-1e400"),
         [](auto& b) { return b.units.at(0)->productionBegins; }, -1e6f},
        {object("tatar", "damageFactor=inf"), firstDamage, 0},
        {object("tatar", "", "x='1e39' y='1400'"), firstX, 1e6f},
        {object("tatar", "", "x='-1e400' y='1400'"), firstX, -1e6f},
        {object("tatar", "", "x='1000' y='1e39'"), firstY, 2400 - 1e6f},
        {object("tatar", "", "x='1000' y='1400' height='1e39'"), firstY, 1000 - 1e6f},
    };
    for (const auto& [objects, reading, value] : cases) {
        load(objects);
        EXPECT_FLOAT_EQ(reading(*battle), value) << objects;
    }
}

TEST_F(Loader, ObjectsStandWhereTheEditorShowsThem) {
    assets.write("maps/knight.tx",
                 "<template><object name='knight' width='40' height='20'><properties>"
                 "<property name='team' value='ally'/><property name='healthFactor' value='2'/>"
                 "</properties></object></template>");
    const std::string fromTemplate =
        "<object template='knight.tx' x='1000' y='1400'><properties>"
        "<property name='healthFactor' value='3'/></properties></object>";
    const std::string hidden = "<object name='tatar' x='500' y='400' visible='0'/>";
    // The editor writes a name cleared on the placed object as an empty one, and reads the
    // template's back.
    const std::string nameCleared = "<object template='knight.tx' name='' x='800' y='400'/>";
    ASSERT_NE(loadMap(tmx("<group offsetx='100' offsety='50'>"
                          "<objectgroup name='objects' offsetx='10' offsety='20' visible='0'>" +
                          fromTemplate + hidden + nameCleared + "</objectgroup></group>")),
              nullptr);
    // An object or layer hidden in the editor still takes part. The knight's side, 4, comes from
    // the template.
    ASSERT_THAT(roll(), ElementsAre("Tuscan Knight 4", "Alperen 1", "Tuscan Knight 4"));
    const auto& units = battle->units;
    // The key on the placed object, 3, replaces the template's 2; the two are not multiplied.
    EXPECT_FLOAT_EQ(healthFactorOf(units[0]), 3);
    // The template's rectangle hangs from the placed corner, 20 high.
    EXPECT_EQ(units[0]->position(), (Vec2{1110, 2400 - 1470 - 20}));
    // Offsets of the group and the layer add up: 500 + 100 + 10 = 610 across and 400 + 50 + 20 =
    // 470 down.
    EXPECT_EQ(units[1]->position(), (Vec2{610, 2400 - 470}));

    // However far the editor moves a layer, it moves a million at most.
    loadMap(tmx("<group offsetx='1e39'><objectgroup name='objects' offsety='-1e39'>" + hidden +
                "</objectgroup></group>"));
    // Each offset is cut to a million before it is added: x is 500 + 1e6, and y, turned over, is
    // 2400 - (400 - 1e6).
    EXPECT_EQ(battle->units.at(0)->position(), (Vec2{1e6f + 500, 2400 + 1e6f - 400}));
}

TEST_F(Loader, WithNoMapAtAllThePlayerIsBackInTheMenu) {
    int menus = 0;
    // The menu's maker is shared by the whole program, so it is put back at the end. The checks
    // between are EXPECT and not ASSERT, which would return early and leave behind a maker that
    // refers to the dead local menus.
    const auto former = std::exchange(Scenes::menu, [&] {
        ++menus;
        return std::make_unique<Scene>();
    });
    EXPECT_EQ(loadMap(""), nullptr);
    EXPECT_EQ(menus, 1);
    Scenes::menu = former;
}

TEST_F(Loader, TheBlockLayerBlocksFromTheBottomUpAndIsNotDrawn) {
    Bitmap(100, 60).savePng(assets.path() + "/tile.png");
    loadMap(tmx("<tileset firstgid='1' tilewidth='100' tileheight='60'>"
                "<image source='../tile.png' width='100' height='60'/></tileset>"
                "<layer name='block' width='2' height='4'>"
                "<data encoding='csv'>0,1, 0,0, 0,0, 0,0</data></layer>",
                2, 4));
    ASSERT_NE(battle, nullptr);
    // The data's first row is the top of the map and the battle counts rows from the bottom, so
    // row 0 of 4 becomes row 3. The 1 stands second in its row, hence x 1.
    EXPECT_EQ(battle->blockedTiles[1][3], 1);
    EXPECT_EQ(battle->blockedTiles[1][0], 0);
    // Here the row is counted from the top again, as in the data. The tile has been taken from the
    // layer, so the marking does not show on the battlefield.
    EXPECT_FALSE(battle->mapNode->layer("block")->hasTile(1, 0));
}

TEST_F(Loader, ReadsTheScript) {
    const std::string map = tmx(
        group("guideAreas",
              object("guideArea", "allyX=70 allyY=500 winIfEnemyEnters=false notTextElement=hello",
                     "x='350' y='1830' width='500' height='150'") +
                  object("timedMessage") + object("timedNot", "time=12 notImage=a.png") +
                  object("escapePoint")));
    const GuideArea& area = loadMap(map)->guideAreas.at(0);
    // The ally's y is turned over like an object's place, 2400 - 500 = 1900, while x stays as
    // written.
    EXPECT_EQ((Vec2{area.allyX, area.allyY}), (Vec2{70, 1900}));
    // The key's presence is what counts, so =false still sets it.
    EXPECT_TRUE(area.winIfEnemyEnters);
    for (int x = 0; x < battle->cellCountX; ++x) {
        for (int y = 0; y < battle->cellCountY; ++y) {
            // The area covers x 350 to 850, which is cells 1 to 4, and y 420 to 570, which lies in
            // row 2. Row 3 is expected to list it as well, so a cell's list can hold an area that
            // does not touch the cell.
            const bool near = x >= 1 && x <= 4 && y >= 2 && y <= 3;
            EXPECT_EQ(battle->cells[x][y].guideAreas.size(), near) << x << ", " << y;
        }
    }
    EXPECT_THAT(battle->windowMessages,
                ElementsAre(FieldsAre(StartsWith("Be careful"), -1, false, "")));
    EXPECT_THAT(battle->timedNotifications, ElementsAre(FieldsAre(12, _, "a.png")));
    EXPECT_THAT(battle->escapePoints, ElementsAre(Vec2{1000, 1000}));

    TheGame::isMultiplayer = true;
    const GuideArea& inert = loadMap(map)->guideAreas.at(0);
    // In multiplayer the area keeps its text but loses what would change the outcome: the ally's
    // goal goes back to -1 and the enemy's entry no longer wins.
    EXPECT_EQ(inert.allyX, -1);
    EXPECT_FALSE(inert.winIfEnemyEnters);
    EXPECT_EQ(inert.notification, "hello");
}

TEST_F(Loader, TheBasesFactorsReachOnlyWhatFollowsIt) {
    const auto& units =
        load(object("knight") + object("playerBase", "damageFactor=2") + object("Knight") +
             object("knight", "", "") + object("knight", "damageFactor=3"));
    // Of four knights two arrive: names are matched with their capitals, so Knight is unknown, and
    // the one without a place is passed over. Neither takes a number, so the last has id 2.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_FLOAT_EQ(damageFactorOf(units[0]), 1);
    // The base's 2 and the knight's own 3 multiply to 6. The knight listed before the base keeps
    // 1, so playerBase should come first in a map if it is to reach the whole army.
    EXPECT_FLOAT_EQ(damageFactorOf(units[1]), 6);
    EXPECT_EQ(units[1]->id, 2);
}

TEST_F(Loader, TheBasesKeysDependOnAgeAndMode) {
    const std::string base =
        object("playerBase",
               "snowRate=3 rainRate=0 retreatRate=0.5 winTime=300 woundedEnemiesRun chargeAllies");
    load(base);
    EXPECT_TRUE(battle->snowOn && battle->retreatOn && battle->woundedEnemiesRun);
    EXPECT_FALSE(battle->rainOn);
    EXPECT_EQ(battle->winTime, 300);
    EXPECT_EQ(battle->crazyX, 4);

    TheGame::currentAge = kLastAge;
    TheGame::isMultiplayer = true;
    load(base);
    // The same keys lose most of their effect here: snow, retreat, the flight of the wounded and
    // winTime are off, and chargeAllies stays.
    EXPECT_FALSE(battle->snowOn || battle->retreatOn || battle->woundedEnemiesRun);
    EXPECT_TRUE(battle->chargeAllies);
    EXPECT_EQ(battle->winTime, -1);
    EXPECT_EQ(battle->crazyX, 2);
    load(object("playerBase", "snowRate=3 snowSize=2"));
    EXPECT_TRUE(battle->snowOn);
    // With snowSize beside it the snow is kept in this mode too, but the rate of 3 comes out as 1.
    EXPECT_EQ(battle->snowRate, 1);
}

TEST_F(Loader, TestUnitsAppearInSinglePlayOnly) {
    TheGame::isWindows = true;
    // On Windows the base itself yields a unit, which at(0) relies on.
    EXPECT_TRUE(loadOne("playerBase").winIfDies);
    TheGame::isCheatingActive = true;
    load(object("playerBase"));
    EXPECT_THAT(roll(), ElementsAre("Serdengeçti 1", "Barrel 3"));
    TheGame::isMultiplayer = true;
    // The tatar gets number 1, so the base has added no test unit ahead of it. In multiplayer such
    // an extra would shift the numbers that follow.
    EXPECT_EQ(load(object("playerBase") + object("tatar")).at(0)->id, 1);
}

TEST_F(Loader, HostAndGuestMeetOnEqualTermsFromOppositeEnds) {
    TheGame::isMultiplayer = TheGame::isEuropean = TheGame::crazyMode = true;
    TheGame::serdenCurrentLevel = 4;
    const std::string objects = object("playerBase", "", "x='1100' y='1700'") + object("swordy") +
                                object("woman") + object("knight", "justForMulti") +
                                object("archer", "notForMulti") + object("well");
    const auto centreOfView = [&] {
        return battle->mapNode->toLocal(TheGame::screenSize.centre());
    };

    // The fourth level of serden leaves damage at 1, so what a player has bought gives the swordy
    // no advantage here.
    EXPECT_FLOAT_EQ(damageFactorOf(load(objects).at(0)), 1);
    EXPECT_THAT(roll(), ElementsAre("Alperen 1", "Woman 1", "Tuscan Knight 2", "Well 3"));
    // The view opens on the base, at y 2400 - 1700 = 700. The guest looks at the opposite point of
    // the 4000 by 2400 map: 4000 - 1100 = 2900 and 2400 - 700 = 1700.
    EXPECT_LT(distance(centreOfView(), {1100, 700}), 1);
    EXPECT_EQ(TheGame::healCurrentLevelInt, 2);
    EXPECT_EQ(battle->cooldownOf(Ability::DefenceBoost), 27);

    TheGame::isMaster = false;
    // The well is fifth because the archer, left out of multiplayer, still takes number 4, while
    // playerBase takes none. Sides 1 and 2 change places for the guest; the neutral well stays 3.
    EXPECT_EQ(load(objects).back()->id, 5);
    EXPECT_THAT(roll(), ElementsAre("Alperen 2", "Woman 2", "Tuscan Knight 1", "Well 3"));
    EXPECT_LT(distance(centreOfView(), {2900, 1700}), 1);
}

TEST_F(Loader, NetworkNumbersDoNotDependOnWhatAPlayerHasBought) {
    TheGame::isMultiplayer = true;
    for (const int level : {-1, 0}) {
        TheGame::tatarArcherCurrentLevel = level;
        // The archy is absent in multiplayer but counts whether bought or not, so the swordy is
        // number 2 at both levels. If it were skipped at -1, two players could know the same unit
        // by different numbers.
        EXPECT_EQ(load(object("archyForBuyer", "notForMulti") + object("swordy")).at(0)->id, 2);
    }
}

TEST_F(Loader, NoKeyOrPlaceBreaksABattle) {
    TheGame::crazyMode = true;
    // Chosen to upset arithmetic: 0 and 1e-30 as divisors, 3e38 as a float that overflows when
    // doubled, and words that some number readers accept.
    for (const std::string value : {"0", "-5", "1e-30", "1000000000", "3e38", "nan", "inf"}) {
        SCOPED_TRACE(value);
        std::string keys;
        for (const char* key :
             {"crazyX", "crazyHD", "snowRate", "rainSize", "wind", "buildingBrightness", "speed",
              "speedFactor", "attackSpeedFactor", "rangeFactor", "autoAttackFactor", "radiusFactor",
              "scaleFactor", "healthFactor", "damageFactor", "rallyPointX", "productionBegins",
              "enemyX"}) {
            const std::string one = std::string(key) + '=' + value + ' ';
            // A key is first tried alone, so that a failure names it; gathered here, the keys are
            // then tried together below.
            keys += one;
            load(object("playerBase", one) + object("tatar", one) + object("tatarArcher", one) +
                 object("barrel", one) + object("knight", one + "behavior=raid") +
                 object("catapult", one, "x='1400' y='1400'") + object("tent2", one + "archer=2"));
            // Three seconds of play let the numbers work on movement, fighting and production,
            // since a bad value may do no harm until it is used.
            game.advance(3, 0.05f);
            for (const Unit* unit : battle->units) ASSERT_TRUE(unit->position().isFinite()) << key;
        }
        // The value now serves as place and width too, for the guide area, the base and walls. The
        // wall left out of this mode is among them, and a plain tatar follows the odd objects.
        const std::string far = "x='" + value + "' y='" + value + "' width='" + value + "'";
        loadMap(tmx(group("guideAreas", object("guideArea", keys, far)) +
                    group("objects", object("playerBase", keys, far) +
                                         object("stoneWall", "justForMulti", far) +
                                         object("stoneWall", keys, far) +
                                         object("knight", keys, far) + object("tatar"))));
        game.advance(3, 0.05f);
        for (const Unit* unit : battle->units) ASSERT_TRUE(unit->position().isFinite());
    }

    // An object that stands nowhere is passed over and takes no number.
    loadMap(tmx(group("guideAreas", object("guideArea", "winIfPlayerEnters", "") +
                                        object("escapePoint", "", "")) +
                group("objects",
                      object("playerBase", "", "") + object("knight", "", "") + object("tatar"))));
    EXPECT_THAT(roll(), ElementsAre("Alperen 1"));
    EXPECT_EQ(battle->units.at(0)->id, 1);
    EXPECT_TRUE(battle->guideAreas.empty() && battle->escapePoints.empty());
}

}  // namespace
}  // namespace sancak
