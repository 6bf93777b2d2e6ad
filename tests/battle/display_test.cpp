/*
 * Plays battles through their display: it taps buttons where they are seen, lets time run, and
 * then checks labels, windows, sounds and the rendered picture itself. Most tests call begin() for
 * a fresh scene on an open field, some of them once per case, and what shapes the display, such as
 * the language, is set before it. Settings are static members of TheGame and outlive a scene, so
 * cases within one test inherit what earlier ones changed. Animations need their time, which is
 * why the waits between a tap and a check matter. Node and screen coordinates run upwards, while
 * the rows of a picture run downwards.
 */
#include <gmock/gmock.h>

#include <functional>

#include "battle/abilities.h"
#include "battle/display/widgets.h"
#include "battle/display_fixture.h"
#include "engine/bitmap.h"
#include "engine/emitter.h"
#include "support/save_writes.h"

namespace sancak {
namespace {

using Display = DisplayFixture;
using testing::ElementsAre;
using testing::StartsWith;

// Visits the node itself and then everything beneath it, parents before children. Hidden labels
// are visited too, so a caller who wants what the player sees must ask for visibility.
void forEachLabel(const Node& node, const std::function<void(const Label&)>& visit) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) visit(*label);
    for (const auto& child : node.children()) forEachLabel(*child, visit);
}

// Where a node lies on the screen.
Rect screenBox(const Node& node) {
    // Two opposite corners are carried to the screen and sorted afterwards, so low stays below
    // high even if a parent mirrors or turns the node.
    const Vec2 corner = node.toScreen({});
    const Vec2 across = node.toScreen(node.size().at(1, 1));
    return {{std::min(corner.x, across.x), std::min(corner.y, across.y)},
            {std::max(corner.x, across.x), std::max(corner.y, across.y)}};
}

// Sets both flags, as either alone would leave two languages or none. There is no way back to
// English here, so tests that try both languages take English first.
void speakArabic() {
    TheGame::isLanguageEnglish = false;
    TheGame::isLanguageArabic = true;
}

TEST_F(Display, ShowsAButtonForEachKindOfSoldierAndClosesTheGaps) {
    begin();
    OttomanSwordsman* foot = add<Tatar>({0, 0});
    add<Horse>({200, 0});
    add<Horse>({400, 0});
    // An enemy archer must not bring up the archers' button: the buttons count the player's own
    // soldiers.
    add<Archer>({1500, 0}, Team::Enemy);
    game.advance(0.5f);
    EXPECT_EQ(battle->horseCountLabel->text(), "2");
    EXPECT_FALSE(isInView(battle->archerButton));
    EXPECT_TRUE(isInView(battle->allSoldiersButton));
    const Vec2 footPlace = battle->swordyButton->position();
    EXPECT_LT(distance(footPlace, {1237.33f, 517.33f}), 0.1f);

    // With the last foot soldier gone his button leaves and the horsemen's slides into its place.
    // A single kind remains, so the button for all soldiers goes as well.
    foot->die();
    game.advance(1.5f);
    EXPECT_LT(distance(battle->horseButton->position(), footPlace), 0.1f);
    EXPECT_FALSE(isInView(battle->allSoldiersButton));
}

TEST_F(Display, AKindsButtonSelectsItAndThenLooksAtIt) {
    begin();
    // Far enough from the middle to lie outside the view, so the first press can be seen to select
    // him without moving the map and the second to bring him into view.
    const OttomanSwordsman* archer = add<TatarArcher>({1500, 800});
    game.advance(0.5f);
    press(battle->archerButton);
    EXPECT_TRUE(archer->selected);
    EXPECT_FALSE(battle->isAtScreen(archer));
    press(battle->archerButton);
    EXPECT_TRUE(battle->isAtScreen(archer));
}

TEST_F(Display, ThePauseMenuStopsTheBattleSavesSettingsAndCyclesThePace) {
    begin();
    press(battle->pauseButton);
    ASSERT_TRUE(game.isPaused());
    press(battle->bloodToggle);
    EXPECT_EQ(TheGame::getIntValueForKeyDB("IsBloodOff"), 1);
    EXPECT_NE(battle->bloodToggle->colour(), kWhite);

    // Starts from whatever pace is set, so each cycle goes on where the last ended. The first
    // returns to 1, from where the longer Windows cycle passes through 4 and 10 as well.
    const auto pacesAfter = [this](int presses) {
        std::vector<float> paces;
        while (presses-- > 0) {
            press(battle->paceButton);
            paces.push_back(TheGame::pace);
        }
        return paces;
    };
    TheGame::isWindows = false;
    EXPECT_THAT(pacesAfter(3), ElementsAre(2, 0.5f, 1));
    TheGame::isWindows = true;
    // 3725 seconds are one hour (3600), two minutes (120) and five seconds, hence 1:02:05.
    battle->tickCount = 3725;
    EXPECT_THAT(pacesAfter(4), ElementsAre(2, 4, 10, 0.5f));
    EXPECT_EQ(battle->clockLabel->text(), "1:02:05\n(0.5x)");

    press(battle->continueButton);
    EXPECT_FALSE(game.isPaused());
    EXPECT_FALSE(isInView(battle->closeWindow));
}

TEST_F(Display, EveryNumberOfAnArabicBattleIsWrittenInArabicDigits) {
    speakArabic();
    begin();
    add<Tatar>({0, 0});
    add<Horse>({200, 0});
    add<TatarArcher>({400, 0});
    game.advance(1.5f);
    // The count is set by hand and then cooled down once, so that its label is written anew with a
    // number to examine.
    battle->abilityCooldowns[cooldownIndexOf(Ability::Charge)] = 12;
    battle->coolAbilitiesDown();
    battle->tickCount = 3725;
    TheGame::pace = 0.5f;
    battle->updateHudButtons();
    // The same 1:02:05 and 0.5x in Arabic-Indic digits, with the Arabic decimal separator U+066B
    // in place of the point.
    EXPECT_EQ(battle->clockLabel->text(),
              "\u0661:\u0660\u0662:\u0660\u0665\n(\u0660\u066B\u0665x)");

    battle->enemyDeathCount = 1234;
    battle->playerDeathCount = 56;
    TheGame::gold = 470;
    TheGame::currentlySelectedBattle.reward = 850;
    battle->completeTheBattle();
    // Long enough for the victory window to count its gold to the end, so its final numbers are
    // examined too.
    game.advance(9);
    std::vector<std::string> numbers;
    forEachLabel(*battle, [&](const Label& label) {
        // Looks for Western digits in the whole scene, hidden labels included, so one that turns
        // up later in the battle is caught as well.
        if (label.text().find_first_of("0123456789") != std::string::npos) {
            numbers.push_back(label.text());
        }
    });
    EXPECT_THAT(numbers, testing::IsEmpty());
}

// The five settings of the pause menu, each as tall as the others and clear of its ornaments.
TEST_F(Display, TheSettingsAreWrittenAtOneSizeWhateverThePace) {
    for (const bool isArabic : {false, true}) {
        if (isArabic) speakArabic();
        begin();
        press(battle->pauseButton);
        for (int step = 0; step < 4; ++step) {
            std::vector<float> heights;
            for (const Sprite* toggle :
                 {battle->musicToggle, battle->speechToggle, battle->bloodToggle,
                  battle->detailsToggle, battle->paceButton}) {
                // The text is taken to be the first child, so a second child would make the
                // measurements below doubtful.
                ASSERT_EQ(toggle->children().size(), 1U);
                const Rect text = screenBox(*toggle->children().front());
                const Rect button = screenBox(*toggle);
                EXPECT_LT(text.high.x - text.low.x, 0.62f * (button.high.x - button.low.x));
                // Heights are measured on the screen, after all scaling. Two labels with the same
                // font size but different scales would still be told apart.
                heights.push_back(text.high.y - text.low.y);
            }
            EXPECT_THAT(heights, testing::Each(testing::FloatNear(heights.front(), 0.01f)))
                << "arabic " << isArabic << ", pace " << TheGame::pace;
            press(battle->paceButton);
        }
    }
}

// Results and lessons alike begin below the frame's border, which takes the top 31 of the 540
// rows of its picture.
TEST_F(Display, AWindowsFirstLineKeepsClearOfTheBorder) {
    constexpr float kBorder = 31.f / 540;
    const std::string reason = "The day is lost.\nWe should never have set foot there.";
    const std::function<void(BattleScene&)> windows[]{
        [](BattleScene& scene) { scene.completeTheBattle(); },
        [&reason](BattleScene& scene) { scene.looseBecause(reason); },
        [](BattleScene& scene) {
            scene.bringOnPauserMessageWithImage("Drag the circle.\nLet go.\nWiden it.",
                                                "areaSelectionTutorial");
        },
    };
    for (const bool isArabic : {false, true}) {
        if (isArabic) speakArabic();
        for (std::size_t which = 0; which < std::size(windows); ++which) {
            begin();
            windows[which](*battle);
            game.advance(1);
            const Label& message = *battle->pausingWindowLabel;
            // The label's position is its middle, in the window's own coordinates, so half its
            // scaled height leads to its upper edge. In a window 540 high that edge must stay
            // below 509.
            const float top = message.position().y + message.size().height * message.scale() / 2;
            EXPECT_LT(top, (1 - kBorder) * battle->pausingWindow->size().height)
                << "window " << which << ", arabic " << isArabic;
        }
    }
}

// The lesson's film runs under its text: the widened circle leaves the letters as they were.
TEST_F(Display, TheWidenedCircleOfTheAreaLessonLeavesItsTextClear) {
    begin();
    battle->bringOnPauserMessageWithImage(
        "Drag the circle from its button onto your soldiers\nand let go to pick everyone "
        "inside.\nA second finger widens the circle.",
        "areaSelectionTutorial");
    game.advance(9.2f);  // the circle is at its widest
    Node& film = *battle->pausingWindow->child(windowImageTag);
    // No time passes between the two pictures and only the film is hidden, so whatever differs is
    // the film's doing.
    const Bitmap withFilm = game.picture();
    film.setVisible(false);
    const Bitmap withoutFilm = game.picture();

    const Rect text = screenBox(*battle->pausingWindowLabel);
    int letters = 0;
    int veiled = 0;
    for (int y = static_cast<int>(text.low.y); y < static_cast<int>(text.high.y); ++y) {
        for (int x = static_cast<int>(text.low.x); x < static_cast<int>(text.high.x); ++x) {
            // Screen heights count from the bottom and picture rows from the top: in a picture 540
            // high, y = 0 is row 539.
            const int row = withFilm.height() - 1 - y;
            const Colour bare = withoutFilm.at(x, row);
            // Letters are found in the picture without the film, as its nearly white pixels.
            // Searching the other picture would miss exactly those letters that the film had
            // darkened.
            if (bare.r < 240 || bare.g < 240 || bare.b < 240) continue;
            ++letters;
            veiled += !(withFilm.at(x, row) == bare);
        }
    }
    // Guards against a search that found hardly any text, which would make the share meaningless.
    // With 1001 letter pixels at most 9 may be changed.
    ASSERT_GT(letters, 1000);
    // A letter's soft edge may still take on a shade of what lies beneath.
    EXPECT_LT(veiled, letters / 100) << veiled << " of " << letters << " letter pixels";
}

// Weighs the channels as the eye does, in whole numbers: the weights add up to 1000, so white
// gives 255 while pure red gives 76.
int brightness(Colour colour) {
    return (299 * colour.r + 587 * colour.g + 114 * colour.b) / 1000;
}

// The ground of a snow field is as white as the clock, so only a dark rim all round its letters
// tells them from it: whichever way one goes from a letter, one crosses something far darker than
// the snow before reaching it.
TEST_F(Display, TheClockReadsOnSnow) {
    // This test needs the ground of a real map, so it shows a scene of its own in place of the
    // open field of begin().
    TheGame::currentlySelectedBattle.mapFile = "maps/a2b8.tmx";
    game.show(BattleScene::createScene());
    battle = BattleScene::current();
    ASSERT_NE(battle, nullptr);
    game.advance(1.5f);
    // Three pictures with no time between them: the clock as it is, the clock all black, and the
    // bare ground. The second against the third gives the shape of the clock, rim included,
    // whatever its real colours are.
    const Bitmap withClock = game.picture();
    battle->clockLabel->setColour(kBlack);  // letters and rim alike, to show what the clock covers
    const Bitmap blackened = game.picture();
    battle->clockLabel->setVisible(false);
    const Bitmap ground = game.picture();

    const Rect box = screenBox(*battle->clockLabel);
    const int left = static_cast<int>(box.low.x) - 4;
    const int right = static_cast<int>(box.high.x) + 4;
    // The screen box is turned into picture rows, so its high edge becomes the top. The margin of
    // 4 pixels takes in a rim that reaches beyond the label's box.
    const int top = withClock.height() - static_cast<int>(box.high.y) - 4;
    const int bottom = withClock.height() - static_cast<int>(box.low.y) + 4;
    const auto shown = [&](int x, int y) { return brightness(withClock.at(x, y)); };
    const auto bare = [&](int x, int y) { return brightness(ground.at(x, y)); };
    // The bounds are tested before any pixel is read. They also end the walks of isRimmed, which
    // go on for as long as this holds.
    const auto isInClock = [&](int x, int y) {
        return x >= left && x < right && y >= top && y < bottom &&
               std::abs(brightness(blackened.at(x, y)) - bare(x, y)) > 6;
    };
    // Walks from a letter pixel in one direction until it leaves the clock and keeps the darkest
    // value met. On snow of 240 something below 120 must turn up on the way.
    const auto isRimmed = [&](int x, int y, int dx, int dy) {
        const int snow = bare(x, y);
        int darkest = 255;
        for (; isInClock(x, y); x += dx, y += dy) darkest = std::min(darkest, shown(x, y));
        return darkest < snow / 2;
    };

    int letters = 0;
    int rimmed = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // A pixel counts as part of a letter if the ground there is bright, the clock shows
            // bright and the clock covers it. Without the last condition bare snow would count as
            // well.
            if (bare(x, y) < 170 || shown(x, y) < 200 || !isInClock(x, y)) continue;
            ++letters;
            rimmed += isRimmed(x, y, 1, 0) && isRimmed(x, y, -1, 0) && isRimmed(x, y, 0, 1) &&
                      isRimmed(x, y, 0, -1);
        }
    }
    ASSERT_GT(letters, 100);
    // A tenth of the pixels may fail, which leaves room for the soft edges of the letters.
    EXPECT_GT(rimmed, 0.9f * static_cast<float>(letters)) << letters << " letter pixels";
}

TEST_F(Display, ANetworkBattleCannotBePausedOrHurriedAndThePeerHearsOfLeaving) {
    TheGame::isMultiplayer = true;
    begin();
    press(battle->pauseButton);
    press(battle->paceButton);
    press(battle->restartButton);
    EXPECT_FALSE(game.isPaused());
    EXPECT_EQ(TheGame::pace, 1);
    EXPECT_FALSE(battle->leavingScene);

    // Tapped directly, not through press(), which would let time run on: the battle is read right
    // after the tap, while it is being left.
    game.tap(seenAt(battle->exitButton));
    EXPECT_TRUE(battle->leavingScene);
    EXPECT_THAT(wire.orders, ElementsAre(Order{OrderType::SkipSceneOrderMessage}));
}

TEST_F(Display, TheBowActsOnThePlayersArchersAlone) {
    begin();
    const OttomanSwordsman* archer = add<TatarArcher>({0, 0});
    const OttomanSwordsman* ally = add<TatarArcher>({200, 0}, Team::Ally);
    const float range = archer->range;
    press(battle->bowIcon);
    // One press halves the range and the next restores it. The ally has the same kind of bow and
    // must keep his range through the press.
    EXPECT_EQ(archer->range, range / 2);
    EXPECT_EQ(ally->range, range);
    EXPECT_EQ(battle->bowIcon->image().name(), "ottomanbow_inactive_s.png");
    press(battle->bowIcon);
    EXPECT_EQ(archer->range, range);
}

TEST_F(Display, AMessagePausesOnlyIfItIsStillUpAndAlwaysStopsAtTheCentre) {
    begin();
    battle->bringOnPauserMessage("first", false);
    game.advance(0.2f);
    // The message is sent away before its window has come to rest. A pause still due from its
    // arrival must not strike afterwards, when there would be no window left to end it.
    press(battle->pausingWindowOkButton);
    EXPECT_FALSE(game.isPaused());

    // The third comes while the second is still sliding away.
    battle->bringOnPauserMessage("second", false);
    game.advance(0.2f);
    battle->dismissThePauserMessage();
    // The window is called back while on its way out. It must still stop at the centre and pause
    // the game, and a picture that does not exist is replaced by hudbut.png.
    battle->bringOnPauserMessageWithImage("third", "no such picture.png");
    game.advance(0.6f);
    EXPECT_TRUE(game.isPaused());
    EXPECT_LT(distance(battle->pausingWindow->position(), onScreen(0.5f, 0.5f)), 0.1f);
    const auto* picture = static_cast<Sprite*>(battle->pausingWindow->child(windowImageTag));
    EXPECT_EQ(picture->image().name(), "hudbut.png");
}

TEST_F(Display, ATutorialOffersItsOkButtonAfterOnePass) {
    begin();
    // The length of one pass of each lesson in seconds. The button is looked for a tenth before
    // and a tenth after it: for 18.95, hidden at 18.85 and in view at 19.05.
    const std::pair<const char*, float> passes[]{{"selectionTutorial", 18.95f},
                                                 {"attackingTutorial", 3.25f},
                                                 {"areaSelectionTutorial", 11.7f},
                                                 {"chargeTutorial", 4.25f}};
    for (const auto& [key, seconds] : passes) {
        battle->bringOnPauserMessageWithImage("Watch.", key);
        game.advance(seconds - 0.1f);
        EXPECT_FALSE(isInView(battle->pausingWindowOkButton)) << key;
        game.advance(0.2f);
        EXPECT_TRUE(isInView(battle->pausingWindowOkButton)) << key;
    }
    // Four whole lessons have gone by and the battle's clock has not moved.
    EXPECT_EQ(battle->tickCount, 0);

    // One that is cut short does not take the button with it.
    battle->bringOnPauserMessageWithImage("Watch.", "selectionTutorial");
    press(battle->pauseButton);
    battle->bringOnPauserMessage("News.", false);
    game.advance(0.2f);
    EXPECT_TRUE(isInView(battle->pausingWindowOkButton));
}

TEST_F(Display, TheVictoryCountEndsOnTheRealGold) {
    // The count makes 17 coin sounds whatever the reward, so a reward of 7 is smaller than the
    // number of sounds and 19 is no multiple of it. The last figure must nevertheless be exact.
    for (const int reward : {7, 19, 1000}) {
        begin();
        TheGame::gold = 5'000'000'000;
        TheGame::currentlySelectedBattle.reward = reward;
        // Sounds of the rounds before would otherwise be counted with the coins of this one.
        game.sounds().clear();
        battle->completeTheBattle();
        game.advance(9);

        std::vector<std::string> shown;
        for (const auto& node : battle->pausingWindow->child(windowImageTag)->children()) {
            const auto* label = dynamic_cast<const Label*>(node.get());
            // Hidden labels are left out here: the sum must be among the figures the player sees
            // at the end.
            if (label != nullptr && label->isVisible()) shown.push_back(label->text());
        }
        EXPECT_THAT(shown, testing::Contains(std::to_string(5'000'000'000 + reward)));
        EXPECT_EQ(std::ranges::count(game.sounds(), "sounds/coin.mp3"), 17);

        game.tap(seenAt(battle->pausingWindowOkButton));
        EXPECT_TRUE(battle->leavingScene);
    }
}

TEST_F(Display, AReasonOfTwoLinesStandsCentredInTheDefeatWindow) {
    begin();
    battle->looseBecause("The day is lost.\nOur last soldier has fallen.");
    game.advance(1);

    // The padding that balances one line would push these two apart.
    const Label* message = battle->pausingWindowLabel;
    // The reason keeps its own line break and is followed by six more, which lift it above the
    // middle of the window.
    EXPECT_EQ(message->text(), "The day is lost.\nOur last soldier has fallen.\n\n\n\n\n\n");
    EXPECT_FLOAT_EQ(message->position().x, battle->pausingWindow->size().width / 2);

    // The next message is a plain one again.
    battle->bringOnPauserMessage("  News.", false);
    EXPECT_EQ(message->text(), "  News.");
}

// The deed that could not be saved says so under its headline, in the player's language and clear
// of the border; once, until a write has succeeded again.
TEST_F(Display, AResultThatCouldNotBeSavedSaysSoOnce) {
    constexpr float kBorder = 31.f / 540;
    // These run after begin(), on the scene it has just built. The network defeat turns the battle
    // into a multiplayer one and nothing here turns it back, so it stands last in the list.
    const auto victory = [](BattleScene& scene) { scene.completeTheBattle(); };
    const auto networkDefeat = [](BattleScene& scene) {
        TheGame::isMultiplayer = true;
        scene.looseBecause("The day is lost.");
    };
    // The order matters, since each result depends on those before. The first failure is told, the
    // second is passed over in silence, the successful write makes the notice due again, and so
    // the network defeat tells it once more, now in Arabic.
    const struct {
        const char* result;
        std::function<void(BattleScene&)> end;
        bool isSaved;
        bool isArabic;
        std::string text;
    } results[] = {
        {"a victory", victory, false, false,
         "Victory is ours!\nYour progress could not be saved!\n\n\n\n\n\n"},
        {"the next victory", victory, false, false, "Victory is ours!\n\n\n\n\n\n"},
        {"one that is saved", victory, true, false, "Victory is ours!\n\n\n\n\n\n"},
        {"a network defeat after it", networkDefeat, false, true,
         "The day is lost.\nتعذّر حفظ تقدّمك!\n\n\n\n\n\n"},
    };
    for (const auto& [result, end, isSaved, isArabic, text] : results) {
        SCOPED_TRACE(result);
        // Saving is blocked or freed before the scene is built, so the result meets the intended
        // state when it is written.
        blockSaving(!isSaved);
        if (isArabic) speakArabic();
        begin();
        end(*battle);
        game.advance(1);

        const Label& message = *battle->pausingWindowLabel;
        EXPECT_EQ(message.text(), text);
        const Size window = battle->pausingWindow->size();
        EXPECT_LT(message.position().y + message.size().height * message.scale() / 2,
                  (1 - kBorder) * window.height);
        // The notice must fit across as well: no line may take more than 80% of the window's
        // width.
        EXPECT_LE(message.size().width * message.scale(), 0.8f * window.width);
    }
}

TEST_F(Display, NotificationsTakeTurnsEvenWhenOneIsTappedAway) {
    begin();
    add<Tatar>({0, 0});
    battle->appendNotification(std::string(21, 'a'), "pointer_n");  // three seconds' reading
    battle->appendNotification("second", "");
    game.advance(1);
    EXPECT_EQ(battle->notificationFrame->child(windowImageTag)->rotation(), -90);

    // The tap comes after one second and takes 0.6 itself. The label is gone at once, but its turn
    // is not: at 3.5 seconds the second notification has not been written yet, at 4.5 it has.
    tap(onScreen(0.5f, 0.9f));
    EXPECT_FALSE(isInView(battle->notificationLabel));
    game.advance(1.9f);
    EXPECT_NE(battle->notificationLabel->text(), "second");
    game.advance(1);
    EXPECT_EQ(battle->notificationLabel->text(), "second");
    EXPECT_TRUE(isInView(battle->notificationLabel));
    // The second notification has no picture, so the pointer of the first must have been removed
    // from the shared frame.
    EXPECT_EQ(battle->notificationFrame->child(windowImageTag), nullptr);
}

TEST_F(Display, SoldiersSpeakWithTheVoiceOfTheirSideAndLine) {
    begin();
    const auto answer = [this](UnitType type) {
        // A known entry goes in first, so there is something to read when nobody speaks, and
        // silence can be told from an answer.
        game.sounds().assign(1, "silence");
        battle->sayMove(type);
        return game.sounds().back();
    };
    EXPECT_THAT(answer(UnitType::Swordy), StartsWith("sounds/varnelyuru"));
    EXPECT_THAT(answer(UnitType::Archy), StartsWith("sounds/kelsaryuru"));
    // From here on the voices depend on more than the kind of soldier: on whether the battle is
    // played over the network and, below, on whether this device is the master.
    TheGame::isMultiplayer = true;
    EXPECT_THAT(answer(UnitType::Swordy), StartsWith("sounds/dorvikyuru"));
    EXPECT_THAT(answer(UnitType::Archy), StartsWith("sounds/move"));
    TheGame::isMaster = false;
    EXPECT_THAT(answer(UnitType::Archy), StartsWith("sounds/bizansyuru"));
    TheGame::isSpeechOff = 1;
    EXPECT_EQ(answer(UnitType::Archy), "silence");
}

TEST_F(Display, WeatherFollowsTheViewAndGoesWithTheDetails) {
    begin();
    for (int i = 0; i < 45; ++i) add<Tree1>({20.f * static_cast<float>(i), 0}, Team::Neutral);
    // Weather and details are set before beginBattle, so the battle starts with snow and rain
    // wanted but the details off.
    battle->snowOn = battle->rainOn = true;
    TheGame::isDetailsOff = true;
    battle->beginBattle();
    const auto treesShown = [this] {
        return std::ranges::count_if(battle->props,
                                     [](const auto* tree) { return tree->sprite->isVisible(); });
    };
    // Without details every other prop is shown: 23 of 45. With them all 45 are back.
    EXPECT_EQ(treesShown(), 23);
    EXPECT_FALSE(battle->rainEmitters.back()->isEmitting());
    battle->showDetails();
    EXPECT_EQ(treesShown(), 45);
    EXPECT_TRUE(battle->rainEmitters.back()->isEmitting());

    // After a drag and a change of zoom, this emitter must still lie at the centre of the screen,
    // though it hangs on a map that has moved and been scaled.
    game.drag({600, 300}, {700, 250});
    battle->zoom(1.4f);
    EXPECT_LT(distance(battle->snowEmitters[15]->toScreen({}), onScreen(0.5f, 0.5f)), 0.1f);

    // A look at the far side of the field takes the weather along.
    battle->lookAtTheMapPoint({2500, 2500}, true);
    // The look is animated, so the emitter is measured once the map has had a second to arrive.
    game.advance(1);
    EXPECT_LT(distance(battle->snowEmitters[15]->toScreen({}), onScreen(0.5f, 0.5f)), 0.1f);
}

}  // namespace
}  // namespace sancak
