#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>

#include "core/story_scene.h"
#include "engine/bitmap.h"
#include "engine/files.h"
#include "menu/ability_shop.h"
#include "menu_fixture.h"
#include "support/save_writes.h"

namespace sancak {
namespace {

using testing::HasSubstr;

SavePairs withVictories(int count) {
    SavePairs save{{"SeignioryName", "Kayı"}};
    for (int number = 0; number < count; ++number) {
        save["CompletedBattle_" + battleKey(0, number)] = "true";
    }
    return save;
}

using Menu = MenuTest;

bool isInFlames(const Node& node) {
    return std::ranges::any_of(node.children(), [](const auto& child) {
        return dynamic_cast<const Emitter*>(child.get()) != nullptr;
    });
}

TEST_F(Menu, ANewPlayerNamesARealmTakesASideAndGoesToBattle) {
    open({});
    EXPECT_GT(menu().playButton->position().y, TheGame::screenSize.height);
    enterName("venice");
    tap(menu().europeanHero);
    EXPECT_TRUE(hasNotification(menu().playButton));

    pickBattle(1);
    EXPECT_FALSE(menu().goButton->isVisible());
    EXPECT_THAT(menu().battleInfoLabel->text(), HasSubstr("locked"));
    pickBattle(0);
    EXPECT_THAT(menu().battleInfoLabel->text(), HasSubstr("Reward: 100 gold"));

    // Whatever is tapped while the menu leaves changes nothing.
    tap(menu().goButton, 0.05f);
    tap(menu().nextAgeButton, 0.05f);
    tap(menu().goButton);
    EXPECT_EQ(battlesStarted, 1);
    EXPECT_EQ(TheGame::currentAge, 0);
    EXPECT_EQ(TheGame::currentlySelectedBattle.mapFile, "maps/a0b0.tmx");
    EXPECT_EQ(TheGame::networkPlayers[0].button, nullptr);

    game.relaunch();
    open({});
    EXPECT_EQ(menu().seignioryName, "Venice");
    EXPECT_TRUE(TheGame::isEuropean);
}

TEST_F(Menu, TheNameFieldTakesOnlyWhatCanBeSavedAndSent) {
    open({});
    enterName("x");
    EXPECT_EQ(TheGame::getSeignioryNameDB(), "");
    EXPECT_FALSE(menu().nameButton->children().empty());

    enterName("a%b$\tc\xC2\x85" + std::string(56, 'd') + "ğ");
    EXPECT_EQ(TheGame::getSeignioryNameDB(), "Abc" + std::string(56, 'd'));
}

TEST_F(Menu, HiddenNamesPayAndWin) {
    open({});
    TheGame::isWindows = true;
    enterName("QKVm");
    EXPECT_EQ(menu().goldLabel->text(), "1300");

    enterName("QKGm3");
    tap(menu().ottomanHero);
    pickBattle(0);
    tap(menu().goButton);
    EXPECT_EQ(battlesStarted, 0);
    EXPECT_EQ(menu().ages[0].getCompletedBattleCount(), 20);
    EXPECT_EQ(TheGame::currentAge, 1);
}

TEST_F(Menu, ABattleThatNeedsArchersWaitsUntilTheyAreBought) {
    TheGame::setIntValueForKeyDB("Gold", 800);
    open(withVictories(3));
    pickBattle(3);
    tap(menu().goButton);
    EXPECT_TRUE(game.isPaused());
    tap(menu().messageWindowOkButton);

    // Closed before it has paused the game, the window must not do so afterwards.
    tap(menu().goButton, 0.4f);
    tap(menu().messageWindowCloseButton);
    EXPECT_FALSE(game.isPaused());

    EXPECT_TRUE(hasNotification(menu().beylikButton));
    tap(menu().beylikButton);
    tap(menu().tiles[5]);
    EXPECT_FALSE(menu().upgradeButton->isVisible());
    tap(menu().tiles[4]);
    tap(menu().upgradeButton);
    EXPECT_EQ(menu().goldLabel->text(), "0");
    EXPECT_FALSE(hasNotification(menu().beylikButton));

    pickBattle(3);
    tap(menu().goButton);
    EXPECT_TRUE(battlesStarted == 1 || dynamic_cast<StoryScene*>(game.scene()) != nullptr);
}

TEST_F(Menu, AnAbilityIsBoughtInItsDialog) {
    open({{"SeignioryName", "Kayı"}, {"Gold", "2000"}});
    const auto& charge = menu().abilityViews[indexOf(Ability::Charge)];
    EXPECT_TRUE(hasNotification(charge.icon));
    tap(charge.icon);
    tap(charge.upgradeButton);
    tap(charge.upgradeButton);

    EXPECT_EQ(TheGame::getIntValueForKeyDB("ChargeCurrentLevel"), 2);
    EXPECT_EQ(charge.levelLabel->text(), "2");
    EXPECT_THAT(charge.dialogLabel->text(), HasSubstr("6500"));
    EXPECT_FALSE(hasNotification(menu().overviewButton));
}

TEST_F(Menu, OffersPayOnceAndOnlyAfterFiveVictories) {
    TheGame::isInternetDetected = true;
    for (const auto& [victories, gold] : {std::pair{4, 300}, {5, 300 + 2000 + 2000 + 1000}}) {
        open(withVictories(victories));
        for (int pull = 0; pull < 6; ++pull) game.drag({1000, 300}, {400, 300});
        for (int round = 0; round < 2; ++round) {
            for (const Sprite* offer : {menu().rateIcon, menu().shareIcon, menu().watchIcon}) {
                tap(offer);
            }
            if (menu().isMessageWindowShown) tap(menu().messageWindowOkButton, 4);
        }
        EXPECT_EQ(TheGame::gold, gold);
    }
}

// Paid and not marked as paid, an offer would pay again after a kill between the two writes.
TEST_F(Menu, AnOfferIsPaidAndMarkedInOneWrite) {
    TheGame::isInternetDetected = true;
    open(withVictories(5));
    for (int pull = 0; pull < 6; ++pull) game.drag({1000, 300}, {400, 300});
    for (const auto& [offer, mark] : {std::pair{menu().rateIcon, "IsRateRewardAchieved"},
                                      {menu().shareIcon, "IsShareRewardAchieved"}}) {
        SCOPED_TRACE(mark);
        const std::int64_t gold = TheGame::gold;
        SaveWrites writes;
        tap(offer);
        EXPECT_EQ(writes.count(), 1);
        EXPECT_GT(TheGame::gold, gold);

        const SavePairs held = TheGame::getAllKeyValuePairsDB();
        TheGame::databasePairs.clear();
        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), held);
        EXPECT_EQ(held.at(mark), "1");
        EXPECT_EQ(held.at("Gold"), std::to_string(TheGame::gold));
    }
}

// Progress that cannot be written lives in memory alone. The player hears so once, on coming to
// the menu or after a purchase, and again only when a write has succeeded in between. While the
// window stands, the flames of the purchase die down behind it and leave the gold readable.
TEST_F(Menu, TellsOnceThatProgressCouldNotBeSaved) {
    const auto expectNotice = [this](bool isShown) {
        EXPECT_EQ(menu().isMessageWindowShown, isShown);
        if (!isShown) return;
        EXPECT_EQ(menu().messageWindowLabel->text(), "Your progress could not be saved!");
        game.advance(2);
        EXPECT_FALSE(isInFlames(*menu().goldFrame));
        tap(menu().messageWindowOkButton);
    };

    open({{"SeignioryName", "Kayı"}, {"Gold", "100000"}});
    blockSaving(true);
    // As the battle before records its victory.
    TheGame::recordCompletedBattleDB(0, 0);
    game.show(MenuScene::createScene());
    game.advance(5);
    {
        SCOPED_TRACE("on arriving after a victory that was not saved");
        expectNotice(true);
    }
    const auto& heal = menu().abilityViews[indexOf(Ability::Heal)];
    tap(heal.icon);
    const struct {
        const char* purchase;
        bool isSaved;
        bool isTold;
    } purchases[] = {
        {"one that is not saved either", false, false},
        {"one that is saved", true, false},
        {"one that is not saved after that", false, true},
    };
    for (const auto& [purchase, isSaved, isTold] : purchases) {
        SCOPED_TRACE(purchase);
        blockSaving(!isSaved);
        const int level = TheGame::healCurrentLevelInt;
        tap(heal.upgradeButton);
        EXPECT_EQ(TheGame::healCurrentLevelInt, level + 1);
        expectNotice(isTold);
    }
}

// Back from a battle whose victory was not saved, the notice stands over the chart. A finger on it
// is for its button; the chart stays where it was, wherever the drag began, and after OK too.
TEST_F(Menu, TheChartStaysStillBehindTheNotice) {
    open(withVictories(3));
    blockSaving(true);
    TheGame::recordCompletedBattleDB(0, 3);
    TheGame::aBattleFoughtYet = true;
    game.show(MenuScene::createScene());
    game.advance(5);
    ASSERT_TRUE(menu().isMessageWindowShown);
    ASSERT_TRUE(menu().fightLayer->isVisible());
    const Vec2 rest = menu().fightMapSprite->position();
    const Vec2 onTheNotice = menu().messageWindow->toScreen(menu().messageWindow->size().centre());
    const Vec2 onTheChart = menu().fightMapSprite->toScreen({0, 0}) + Vec2{50, 50};
    for (const Vec2 from : {onTheNotice, onTheChart}) {
        game.drag(from, from + Vec2{400, 0});
        game.drag(from, from - Vec2{400, 0});
        game.advance(1);
        EXPECT_EQ(menu().fightMapSprite->position(), rest);
    }
    blockSaving(false);
    tap(menu().messageWindowOkButton);
    EXPECT_EQ(menu().fightMapSprite->position(), rest);

    // Where no window stands, the same drag moves it.
    game.drag(onTheChart, onTheChart + Vec2{400, 0});
    EXPECT_NE(menu().fightMapSprite->position(), rest);
}

TEST_F(Menu, AFlagRebuildsTheMenuInItsLanguage) {
    open();
    tap(menu().flags[Language::Russian]);
    EXPECT_EQ(menu().ageNameLabel->text(), "Пограничье");
    EXPECT_EQ(TheGame::getValueForKeyDB("PreferredLanguage"), "ru");
    EXPECT_EQ(MenuScene::theMenuScene, &menu());
    EXPECT_EQ(TheGame::networkPlayers[7].button->parent(), menu().networkLayer);
}

TEST_F(Menu, CrazyModeEndsAtTheNewestAge) {
    open(withVictories(19));
    tap(menu().playButton);
    EXPECT_FALSE(menu().crazyHead->isVisible());
    tap(menu().previousAgeButton);
    tap(menu().crazyHead);
    EXPECT_TRUE(TheGame::crazyMode);
    tap(menu().fightMapSprite->child(0));
    EXPECT_THAT(menu().battleInfoLabel->text(), HasSubstr("Reward: 100 gold"));
    tap(menu().nextAgeButton);
    EXPECT_FALSE(TheGame::crazyMode);
}

TEST_F(Menu, TheCrazyHeadCoversNoBattle) {
    open({{"SeignioryName", "Kayı"}, {"CompletedBattle_1_18", "true"}});
    tap(menu().playButton);
    tap(menu().previousAgeButton);
    ASSERT_TRUE(menu().crazyHead->isVisible());
    game.drag({300, 300}, {1000, 300});
    tap(menu().fightMapSprite->child(0));
    EXPECT_EQ(TheGame::currentlySelectedBattle.mapFile, "maps/a1b0.tmx");
}

// However wide the screen, the tally of victories is hidden while the rocks rest and whole once
// they are slid as far right as they go.
TEST(MenuOnEveryScreen, ShowsTheTallyWholeOrNotAtAll) {
    for (const Size screen : {Size{1280, 720}, Size{1600, 720}, Size{2400, 1080}}) {
        SCOPED_TRACE(screen.width);
        const Wiretap wire;
        FreshGame game({.view = screen});
        TheGame::setValueForKeyDB("SeignioryName", "Kayı");
        game.show(MenuScene::createScene());
        game.advance(6);
        const Label* tally = dynamic_cast<MenuScene&>(*game.scene()).battlesCompletedLabel;
        const auto left = [&] { return tally->toScreen({0, 0}).x; };
        const auto right = [&] { return tally->toScreen({tally->size().width, 0}).x; };

        EXPECT_LE(right(), 0);
        for (int pull = 0; pull < 8; ++pull)
            game.drag({0.2f * screen.width, 300}, {screen.width, 300});
        game.advance(3);
        EXPECT_GE(left(), 0);
        EXPECT_LE(right(), screen.width);
        EXPECT_GT(right() - left(), 0.09f * screen.width);
    }
}

// Where a node stands on screen, or the part of it given in fractions of its size.
Rect boxOnScreen(const Node& node, Rect part = {{0, 0}, {1, 1}}) {
    const Size size = node.size();
    const Vec2 low = node.toScreen(size.at(part.low.x, part.low.y));
    const Vec2 high = node.toScreen(size.at(part.high.x, part.high.y));
    return {{std::min(low.x, high.x), std::min(low.y, high.y)},
            {std::max(low.x, high.x), std::max(low.y, high.y)}};
}

Rect around(Rect one, Rect other) {
    return {{std::min(one.low.x, other.low.x), std::min(one.low.y, other.low.y)},
            {std::max(one.high.x, other.high.x), std::max(one.high.y, other.high.y)}};
}

// What the two have in common on the screen, which may be nothing.
Rect seenOfBoth(Rect one, Rect other) {
    const auto [width, height] = TheGame::screenSize;
    return {{std::max({one.low.x, other.low.x, 0.0f}), std::max({one.low.y, other.low.y, 0.0f})},
            {std::min({one.high.x, other.high.x, width}),
             std::min({one.high.y, other.high.y, height})}};
}

bool isSeenOver(Rect one, Rect other) {
    const Rect both = seenOfBoth(one, other);
    return both.low.x < both.high.x && both.low.y < both.high.y;
}

// Round a node and all that it carries, such as an offer with its coin and caption.
Rect treeOnScreen(const Node& node) {
    Rect box = boxOnScreen(node);
    for (const auto& child : node.children()) box = around(box, treeOnScreen(*child));
    return box;
}

// Round the six flags and their captions.
Rect flagsOnScreen(const MenuScene& menu) {
    Rect flags = treeOnScreen(*menu.flags.begin()->second);
    for (const auto& [language, flag] : menu.flags) flags = around(flags, treeOnScreen(*flag));
    return flags;
}

// Looks at each frame as the game runs on.
void watch(FreshGame& game, int frames, const std::function<void()>& look) {
    for (int frame = 0; frame < frames; ++frame) {
        game.advance(Windowless::kFrame);
        look();
    }
}

// Drags the landscape slowly from the middle of the screen, a step each frame, looking at each.
// A finger that now and then stops holds still for a sixth of a second each time.
void dragSlowly(FreshGame& game, Size screen, float step, const std::function<void()>& look,
                int movesBetweenStops = 0) {
    constexpr int kStillFrames = 10;
    const Vec2 start{0.5f * screen.width, 300};
    game.touchDown(0, start);
    for (int move = 1; move <= 100; ++move) {
        game.touchMove(0, start + Vec2{step * move, 0});
        game.advance(Windowless::kFrame);
        look();
        if (movesBetweenStops > 0 && move % movesBetweenStops == 0) watch(game, kStillFrames, look);
    }
    game.touchUp(0, start + Vec2{step * 100, 0});
}

// Plays on a fresh game on the desktop and on two phones, in English and in Arabic.
void inEveryLayoutAndDirection(const std::function<void(FreshGame&, Size)>& play,
                               const std::string& assets = {}) {
    for (const std::optional<Size> phone :
         {std::optional<Size>(), std::optional(Size{1600, 720}), std::optional(Size{2340, 1080})}) {
        for (const char* language : {"en", "ar"}) {
            SCOPED_TRACE(testing::Message()
                         << (phone ? std::to_string(phone->width) : "desktop") << ' ' << language);
            const Wiretap wire;
            FreshGame game({.assets = assets, .view = phone, .language = language});
            play(game, TheGame::screenSize);
        }
    }
}

// How much of each name is seen follows where it and what it must not cover stand, and nothing
// else. So between two frames it changes by no more than a given step, and not at all while
// nothing has moved.
class NameFades {
public:
    NameFades(const MenuScene& menu, int mostChange) : menu_(menu), mostChange_(mostChange) {}

    void look() {
        const std::array places{menu_.heroNameLabel->toScreen({}),
                                menu_.communityNameLabel->toScreen({}),
                                menu_.creditsButton->toScreen({}), menu_.watchIcon->toScreen({})};
        const std::array opacities{menu_.heroNameLabel->opacity(),
                                   menu_.communityNameLabel->opacity()};
        for (std::size_t name = 0; name < opacities.size() && places_; ++name) {
            const int change = std::abs(opacities[name] - opacities_[name]);
            EXPECT_LE(change, places == *places_ ? 0 : mostChange_) << "from " << opacities_[name];
        }
        places_ = places;
        opacities_ = opacities;
    }

private:
    const MenuScene& menu_;
    int mostChange_;
    std::optional<std::array<Vec2, 4>> places_;
    std::array<int, 2> opacities_{};
};

// The names of the realm and of its commander ride on faster planes than the flags, and the
// commander walks in with the landscape. Wherever a name would be seen over the flags or their
// captions, while the landscape slides in or is dragged slowly across, it is not to be seen; as it
// comes to rest it is seen in full, and the commander is seen all the way.
TEST(MenuOnEveryScreen, ShowsNoNameOverTheFlags) {
    inEveryLayoutAndDirection([](FreshGame& game, Size screen) {
        TheGame::setValueForKeyDB("SeignioryName", "Kayı Boyu Sultanlığı");
        game.show(MenuScene::createScene());
        const auto& menu = dynamic_cast<MenuScene&>(*game.scene());

        int crossings = 0;
        const auto look = [&] {
            const Rect flags = flagsOnScreen(menu);
            for (const Label* name : {menu.heroNameLabel, menu.communityNameLabel}) {
                if (!isSeenOver(boxOnScreen(*name), flags)) continue;
                ++crossings;
                EXPECT_EQ(name->opacity(), 0) << name->text();
            }
        };
        NameFades fades(menu, 255);
        watch(game, 360, [&] {
            look();
            fades.look();
            EXPECT_EQ(menu.heroSprite->opacity(), 255);
        });
        EXPECT_EQ(menu.heroNameLabel->opacity(), 255);
        EXPECT_EQ(menu.communityNameLabel->opacity(), 255);

        for (const float step : {-4.0f, 4.0f, 4.0f, -4.0f}) dragSlowly(game, screen, step, look);
        EXPECT_GT(crossings, 0);
    });
}

// The baked assets, but for the first commander of the Ottomans in one plain colour, so that a
// picture of the screen shows where he is seen.
class PlainCommander : public TemporaryFolder {
public:
    static constexpr Colour kColour = kMagenta;

    PlainCommander() {
        setFolders(bakedAssets(), path());
        const std::optional<Size> size = Bitmap::measure(kPicture);
        EXPECT_TRUE(size) << kPicture;
        Bitmap plain(static_cast<int>(size.value_or(Size{1, 1}).width),
                     static_cast<int>(size.value_or(Size{1, 1}).height));
        std::fill_n(&plain.at(0, 0), plain.width() * plain.height(), kColour);
        EXPECT_TRUE(plain.savePng(path() + '/' + kPicture));
        link(bakedAssets());
    }

private:
    static constexpr const char* kPicture = "hero_reis.png";
};

// The colour at the middle of a box in a picture of the screen.
Colour seenAt(const Bitmap& picture, Rect box) {
    const Vec2 middle = (box.low + box.high) * 0.5f;
    return picture.at(static_cast<int>(middle.x),
                      static_cast<int>(TheGame::screenSize.height - middle.y));
}

// The standard that the first commander of the Ottomans holds, in fractions of his picture.
constexpr Rect kStandard{{0.16f, 0.05f}, {0.28f, 0.99f}};

// After five victories the offers stand on the mountains, and a long realm's name rides past them
// on a faster plane: it comes to rest clear of them, and wherever it would be seen over one while
// the landscape is dragged slowly across, it is not to be seen. Back from a battle, the homeland
// slides in from the left with the commander, who is seen all the way, and where his standard
// passes the flags' plate the flags and the Credits button are seen in front of him.
TEST(MenuOnEveryScreen, ShowsNoNameOverTheOffersAndTheFlagsInFrontOfTheStandard) {
    const PlainCommander art;
    inEveryLayoutAndDirection(
        [](FreshGame& game, Size screen) {
            for (const auto& [key, value] : withVictories(5)) TheGame::setValueForKeyDB(key, value);
            TheGame::setValueForKeyDB("SeignioryName", "Karamanogullari");
            TheGame::aBattleFoughtYet = true;
            game.show(MenuScene::createScene());
            game.advance(3);
            const auto& menu = dynamic_cast<MenuScene&>(*game.scene());
            ASSERT_TRUE(menu.watchIcon->isVisible());
            const Sprite* homeland = menu.overviewButton;
            game.tap(homeland->toScreen(homeland->size().centre()));

            int namesOverOffers = 0;
            const auto look = [&] {
                for (const Sprite* offer : {menu.watchIcon, menu.rateIcon, menu.shareIcon}) {
                    for (const Label* name : {menu.heroNameLabel, menu.communityNameLabel}) {
                        if (!isSeenOver(boxOnScreen(*name), treeOnScreen(*offer))) continue;
                        ++namesOverOffers;
                        EXPECT_EQ(name->opacity(), 0) << name->text();
                    }
                }
            };
            int standardsOverFlags = 0;
            int looksBehindThePlate = 0;
            const auto lookAtTheCommander = [&] {
                EXPECT_EQ(menu.heroSprite->opacity(), 255);
                const Rect flags = around(flagsOnScreen(menu), boxOnScreen(*menu.creditsButton));
                if (!isSeenOver(boxOnScreen(*menu.heroSprite, kStandard), flags)) return;
                // A picture of the screen takes long to paint, so a few of these frames will do.
                if (standardsOverFlags++ % 50 != 0) return;
                const Bitmap& picture = game.picture();
                const Rect hero = boxOnScreen(*menu.heroSprite);
                EXPECT_TRUE(seenAt(picture, seenOfBoth(hero, hero)) == PlainCommander::kColour)
                    << "the commander is not seen";
                std::vector<const Sprite*> onThePlate{menu.creditsButton};
                for (const auto& [language, flag] : menu.flags) onThePlate.push_back(flag);
                for (const Sprite* front : onThePlate) {
                    if (!isSeenOver(hero, boxOnScreen(*front))) continue;
                    ++looksBehindThePlate;
                    EXPECT_FALSE(seenAt(picture, seenOfBoth(hero, boxOnScreen(*front))) ==
                                 PlainCommander::kColour)
                        << "the commander is seen in front of the plate";
                }
            };
            NameFades fades(menu, 255);
            watch(game, 360, [&] {
                look();
                fades.look();
                lookAtTheCommander();
            });
            // At rest all are seen in full, so none of them may stand over another.
            EXPECT_EQ(menu.heroNameLabel->opacity(), 255);
            EXPECT_EQ(menu.communityNameLabel->opacity(), 255);
            EXPECT_GT(looksBehindThePlate, 0);

            for (const float step : {4.0f, -4.0f, -4.0f, 4.0f}) {
                dragSlowly(game, screen, step, look);
            }
            EXPECT_GT(namesOverOffers, 0);
        },
        art.path());
}

// Where the menu's moving parts stand on screen, and how much of each name is seen: the planes of
// the homeland, its commander and its names, the screens and the top bar.
std::vector<float> menuAsSeen(const MenuScene& menu) {
    std::vector<float> seen;
    for (const Node* part : std::initializer_list<const Node*>{
             menu.mountainsSprite, menu.flagPlate, menu.middleSprite, menu.rocksSprite,
             menu.heroSprite, menu.heroNameLabel, menu.communityNameLabel, menu.overviewLayer,
             menu.fightLayer, menu.overviewButton, menu.playButton, menu.goldFrame}) {
        const Vec2 place = part->toScreen({});
        seen.insert(seen.end(), {place.x, place.y});
    }
    for (const Label* name : {menu.heroNameLabel, menu.communityNameLabel}) {
        seen.push_back(static_cast<float>(name->opacity()));
    }
    return seen;
}

// A save that cannot be written is told of as the menu opens: while the homeland slides in at a
// launch, or over the chart back from a battle. Behind the window the menu goes on as it does with
// a sound save, and once the player has read it the homeland comes to rest in the same places,
// whatever his finger has done on the window.
TEST(MenuOnEveryScreen, GoesOnBehindTheNoticeThatProgressCouldNotBeSaved) {
    for (const std::optional<Size> phone :
         {std::optional<Size>(), std::optional(Size{1600, 720}), std::optional(Size{2340, 1080})}) {
        for (const bool isBackFromABattle : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (phone ? std::to_string(static_cast<int>(phone->width)) : "desktop")
                         << (isBackFromABattle ? " back from a battle" : " at a launch"));
            // What is seen as the window stands, and once the player has come to the homeland.
            const auto play = [&](bool isSaveWritable) {
                const Wiretap wire;
                FreshGame game({.view = phone});
                // Without the abilities' levels, which the menu writes as it opens.
                for (const auto& [key, value] : withVictories(5)) {
                    TheGame::setValueForKeyDB(key, value);
                }
                blockSaving(!isSaveWritable);
                TheGame::aBattleFoughtYet = isBackFromABattle;
                game.show(MenuScene::createScene());
                const auto& menu = dynamic_cast<MenuScene&>(*game.scene());
                const auto tap = [&](const Sprite* button) {
                    game.tap(button->toScreen(button->size().centre()));
                };
                // The homeland's slide takes four seconds.
                game.advance(2.5f);
                EXPECT_EQ(menu.isMessageWindowShown, !isSaveWritable);
                std::array seen{menuAsSeen(menu), std::vector<float>()};
                if (menu.isMessageWindowShown) {
                    // A finger that is drawn across the window before it taps OK.
                    const Vec2 middle = menu.messageWindow->position();
                    game.drag(middle - Vec2{100, 0}, middle + Vec2{100, 0});
                    tap(menu.messageWindowOkButton);
                }
                game.advance(0.5f);
                if (isBackFromABattle) tap(menu.overviewButton);
                game.advance(5);
                seen[1] = menuAsSeen(menu);
                return seen;
            };
            const auto sound = play(true);
            const auto failing = play(false);
            EXPECT_THAT(failing[0], testing::Pointwise(testing::FloatNear(0.5f), sound[0]))
                << "as the window stands";
            EXPECT_THAT(failing[1], testing::Pointwise(testing::FloatNear(0.5f), sound[1]))
                << "at rest";
        }
    }
}

// However near to the offers or the flags a name comes to rest, a slow drag that stops and goes
// dims it little by little as it nears them and never makes it blink.
TEST(MenuOnEveryScreen, DimsANameLittleByLittleAsItIsDraggedSlowly) {
    inEveryLayoutAndDirection([](FreshGame& game, Size screen) {
        for (const auto& [key, value] : withVictories(5)) TheGame::setValueForKeyDB(key, value);
        TheGame::setValueForKeyDB("SeignioryName", "Karamanogullari");
        game.show(MenuScene::createScene());
        game.advance(6);
        const auto& menu = dynamic_cast<MenuScene&>(*game.scene());

        // A quarter at most for a finger that moves a pixel a frame.
        NameFades fades(menu, 64);
        std::set<const Label*> hidden;
        const auto look = [&] {
            fades.look();
            for (const Label* name : {menu.heroNameLabel, menu.communityNameLabel}) {
                if (name->opacity() == 0) hidden.insert(name);
            }
        };
        fades.look();
        // The commander's name into the flags, and back past its rest the realm's into the offers.
        for (const float step : {-1.0f, 1.0f, 1.0f, 1.0f}) {
            dragSlowly(game, screen, step, look, 10);
        }
        EXPECT_EQ(hidden.size(), 2);
    });
}

// On the desktop the offers slide off the right edge before the commander's name comes to them
// as the landscape is dragged to the right, and what is off the screen dims no name.
TEST(MenuOnTheDesktop, DimsNoNameForAnOfferOffTheScreen) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const Wiretap wire;
        FreshGame game({.view = std::nullopt, .language = language});
        for (const auto& [key, value] : withVictories(5)) TheGame::setValueForKeyDB(key, value);
        TheGame::setValueForKeyDB("SeignioryName", "Karamanogullari");
        game.show(MenuScene::createScene());
        game.advance(6);
        const auto& menu = dynamic_cast<MenuScene&>(*game.scene());

        int framesPastTheOffer = 0;
        const auto look = [&] {
            const Rect name = boxOnScreen(*menu.heroNameLabel);
            const Rect offer = treeOnScreen(*menu.watchIcon);
            if (offer.low.x >= TheGame::screenSize.width && name.high.x >= offer.low.x) {
                ++framesPastTheOffer;
            }
            if (name.low.x < TheGame::screenSize.width) {
                EXPECT_EQ(menu.heroNameLabel->opacity(), 255);
            }
        };
        for (int drag = 0; drag < 2; ++drag) dragSlowly(game, TheGame::screenSize, 4, look);
        EXPECT_GT(framesPastTheOffer, 0);
    }
}

// The flags and the Credits button stand in front of the commander, so a tap on one goes to it
// even where his picture reaches behind it: at rest a flag that his picture's margin underlies,
// and the Credits button as his standard passes behind it.
TEST(MenuOnEveryScreen, LetsTheFlagsAndTheCreditsInFrontOfTheCommanderTakeTheirTaps) {
    inEveryLayoutAndDirection([](FreshGame& game, Size /*screen*/) {
        TheGame::setValueForKeyDB("SeignioryName", "Kayı");
        game.show(MenuScene::createScene());
        const auto& menu = dynamic_cast<MenuScene&>(*game.scene());
        const auto behindHim = [&](const Sprite* front) {
            return seenOfBoth(boxOnScreen(*menu.heroSprite), boxOnScreen(*front));
        };
        const auto tapInTheMiddle = [&](Rect place) {
            game.tap((place.low + place.high) * 0.5f);
            game.advance(1);
        };

        int frame = 0;
        while (!isSeenOver(boxOnScreen(*menu.heroSprite), boxOnScreen(*menu.creditsButton)) &&
               ++frame < 240) {
            game.advance(Windowless::kFrame);
        }
        ASSERT_LT(frame, 240);
        tapInTheMiddle(behindHim(menu.creditsButton));
        EXPECT_EQ(menu.creditsLayer->position(), Vec2{});

        tapInTheMiddle(boxOnScreen(*menu.overviewButton));
        game.advance(5);
        const auto flag = std::ranges::find_if(menu.flags, [&](const auto& entry) {
            return isSeenOver(boxOnScreen(*menu.heroSprite), boxOnScreen(*entry.second));
        });
        ASSERT_NE(flag, menu.flags.end());
        const std::string before = TheGame::languageCode();
        tapInTheMiddle(behindHim(flag->second));
        EXPECT_NE(TheGame::languageCode(), before);
        EXPECT_EQ(TheGame::getValueForKeyDB("PreferredLanguage"), TheGame::languageCode());
    });
}

// A key that the table lacks stands on screen as it is, and its underscore gives it away.
void expectNoBareKeys(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        EXPECT_THAT(label->text(), testing::Not(testing::ContainsRegex("[a-z]_[a-z0-9]")));
    }
    for (const auto& child : node.children()) expectNoBareKeys(*child);
}

TEST_F(Menu, EveryTextIsInTheTable) {
    open();
    for (const auto& [id, tile] : menu().tiles) {
        menu().make<Label>(TheGame::getString_MySeignioryUpButtonDescription(id), "arial", 9);
    }
    expectNoBareKeys(menu());
}

// The strip thanks each one for a part of their own.
TEST_F(Menu, NoTwoCreditsSayTheSame) {
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        open({{"SeignioryName", "Kayı"}, {"PreferredLanguage", language}});
        std::set<std::string> credits;
        for (const auto& node : menu().creditsLayer->children()) {
            const auto* caption = dynamic_cast<const Label*>(node.get());
            if (caption == nullptr || caption->text().find_first_not_of(" \n") == std::string::npos)
                continue;
            EXPECT_TRUE(credits.insert(caption->text()).second) << caption->text();
        }
        EXPECT_GE(credits.size(), 11);
    }
}

void expectNoWesternDigits(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        EXPECT_THAT(label->text(), testing::Not(testing::ContainsRegex("[0-9]")));
    }
    for (const auto& child : node.children()) expectNoWesternDigits(*child);
}

// Gold, prices, levels, counts and the battles' texts are all written in the digits that an Arabic
// reader reads. The credits are left out: they name programs, such as the engine, as they are.
TEST_F(Menu, InArabicEveryNumberIsWrittenInArabicDigits) {
    SavePairs save = withVictories(6);
    save.merge(SavePairs{{"PreferredLanguage", "ar"},
                         {"Gold", "1234567890"},
                         {"ChargeCurrentLevel", "4"},
                         {"HealCurrentLevel", "3"},
                         {"TatarCurrentLevel", "2"}});
    open(save);
    ASSERT_TRUE(TheGame::isLanguageArabic);
    for (const auto& [id, tile] : menu().tiles) {
        menu().make<Label>(TheGame::getString_MySeignioryUpButtonDescription(id), "arial", 9);
    }
    for (const Ability ability : kAllAbilities) {
        menu().make<Label>(abilityDialogText(ability), "arial", 9);
    }
    for (int number = 0; number < 8; ++number) {
        pickBattle(number);
        expectNoWesternDigits(*menu().battleInfoLabel);
    }
    for (const auto& screen : menu().children()) {
        if (screen.get() != menu().creditsLayer) expectNoWesternDigits(*screen);
    }

    for (const std::string& text :
         {TheGame::getString_BattleName(4, 14), TheGame::getString_AgeDescription(2),
          TheGame::getString_BattleDescription(4, 99)}) {
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[0-9]")));
    }
}

}  // namespace
}  // namespace sancak
