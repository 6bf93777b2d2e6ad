// The program as the shell and the desktop meet it: options, signals and its window.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

#include "e2e/player.h"
#include "engine/message_box.h"

namespace sancak::e2e {
namespace {

using testing::MatchesRegex;

using Program = EndToEnd;

// Each file by name, with its bytes.
std::map<std::string, std::string> filesIn(const std::string& folder) {
    // A map is sorted by name, so two snapshots can be compared whatever order the folder is
    // listed in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename()] = contentsOf(entry.path());
    }
    return files;
}

// The programs that are drawing on that display, or could: all that have it in their environment.
int programsOn(const Display& display) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        // Entries in environ end with a zero byte. One more in front lets the first entry match,
        // and a zero on both sides keeps display :1 from being found in :10. What cannot be read
        // comes back empty and is not counted.
        const std::string environment = '\0' + contentsOf(entry.path() / "environ");
        count += environment.find('\0' + display.variable() + '\0') != environment.npos;
    }
    return count;
}

bool isSamePicture(const Bitmap& one, const Bitmap& other) {
    // The loop asks both pictures for the same places, so the sizes have to agree first.
    if (one.width() != other.width() || one.height() != other.height()) return false;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.at(x, y) != other.at(x, y)) return false;
        }
    }
    return true;
}

// As Display::find knows colours: at their brightest.
Colour brightest(Colour colour) {
    const int top = std::max({colour.r, colour.g, colour.b});
    // The greatest part becomes 255 and the others keep their proportion, rounded down: {51, 102,
    // 204} gives {63, 127, 255}. The colour may not be black, as `top` would then be a zero
    // divisor.
    const auto raised = [top](int part) { return static_cast<std::uint8_t>(part * 255 / top); };
    return {raised(colour.r), raised(colour.g), raised(colour.b)};
}

// The box that a refused copy shows, once it is on the screen. Nothing else there has its name.
Words onTheBox(Words deed) {
    // --sync makes xdotool wait for the window, and the deed follows in the same command, where %1
    // is the window found. With an empty deed this only waits.
    Words command{"search", "--sync", "--onlyvisible", "--name", "Sancak"};
    command.insert(command.end(), deed.begin(), deed.end());
    return command;
}

TEST_F(Program, AnswersOrRefusesInOneLine) {
    // A case without a complaint has to succeed. Otherwise `complaint` is a pattern for how the
    // line goes on after "sancak: ".
    struct Case {
        Words arguments;
        std::string output;
        std::string complaint;
    };
    const TemporaryFolder empty;
    const TemporaryFolder home;
    const TemporaryFolder sources;
    sources.write("texts/menu.txt", "Campaign");
    const std::string assets = std::filesystem::absolute(bakedAssets());
    const std::string aFile = assets + "/texts.txt";
    const std::string dangling = sources.path() + "/gone";
    // The target of this link is never made, so the name exists but leads nowhere.
    std::filesystem::create_directory_symlink(sources.path() + "/moved", dangling);
    // The cases that end in "there is no display" have got past their options, assets and save
    // folder, and stop there because the environment they are given names no display.
    const Case cases[]{
        {.arguments = {"--help"}, .output = ".*--assets.*--save-dir.*--phone.*--version.*"},
        {.arguments = {"--version"}, .output = "Sancak " SANCAK_VERSION "\n"},
        {.arguments = {"--fast"}, .complaint = "--fast is not an option"},
        {.arguments = {"--assets"}, .complaint = "--assets needs a folder"},
        {.arguments = {"--phone", "wide"}, .complaint = "--phone needs a size"},
        {.arguments = {"--assets", empty.path()}, .complaint = "there are no assets"},
        {.arguments = {"--assets", sources.path()}, .complaint = "[^ ]* holds no baked assets"},
        {.arguments = {"--assets", assets, "--save-dir", aFile},
         .complaint = "progress cannot be kept in " + aFile + ": Not a directory"},
        {.arguments = {"--assets", assets, "--save-dir", aFile + "/save"},
         .complaint = "progress cannot be kept in "},
        {.arguments = {"--assets", assets, "--save-dir", dangling},
         .complaint = "progress cannot be kept in " + dangling + ": the link " + dangling +
                      " leads to " + sources.path() + "/moved, which is not there"},
        {.arguments = {"--assets", assets, "--save-dir", dangling + "/save"},
         .complaint = "progress cannot be kept in [^ ]*: the link " + dangling + " leads to "},
        {.arguments = {"--assets", assets}, .complaint = "there is no display"},
        {.arguments = {"--assets", assets, "--save-dir", home.path() + "/saves/new"},
         .complaint = "there is no display"},
        {.arguments = {"--assets", assets, "--phone", "800x360"},
         .complaint = "there is no display"},
    };

    const Network network;
    for (auto [command, output, complaint] : cases) {
        SCOPED_TRACE(testing::PrintToString(command));
        command.insert(command.begin(), program());
        Process run(network, command, {"HOME=" + home.path()});
        const bool isRefused = !complaint.empty();
        // exitStatus waits for the end, so it comes before the output is read.
        EXPECT_EQ(run.exitStatus(), isRefused ? EXIT_FAILURE : EXIT_SUCCESS);
        EXPECT_THAT(run.output(), MatchesRegex(output));
        // The pattern has to cover all of the errors: one line with its newline, or nothing.
        EXPECT_THAT(run.errors(),
                    MatchesRegex(isRefused ? "sancak: " + complaint + "[^\n]*\n" : ""));
        // Not even the folders of a save: a game that does not start leaves nothing.
        EXPECT_TRUE(std::filesystem::is_empty(home.path()));
    }
}

TEST_F(Program, QuitsCleanlyOnASignal) {
    Player player("Osman");
    for (const int signal : {SIGINT, SIGTERM}) {
        player.launch();
        // The menu shows that the game is running; a signal sent at once could strike the child
        // before it was ready to answer.
        ASSERT_TRUE(player.waitUntil("the menu", player.sees(kQuitButton)));
        player.game->send(signal);
        // A game killed by SIGTERM would give 143, so 0 means that it caught the signal and ended
        // by itself.
        EXPECT_EQ(player.game->exitStatus(), EXIT_SUCCESS) << "signal " << signal;
    }
}

TEST_F(Program, HoldsItsSaveAgainstASecondCopyUntilItEnds) {
    const TemporaryFolder save;
    const Words onTheSave{"--save-dir", save.path()};
    Player first("Osman");
    first.launch(onTheSave);
    ASSERT_TRUE(first.waitUntil("the menu", first.sees(kQuitButton)));
    const auto kept = filesIn(save.path());
    // Without this, two empty listings could be equal below and prove nothing.
    ASSERT_EQ(kept.count("db2.txt"), 1u);

    // At a desk of its own, the second copy is told so in a box, which its player closes.
    Player second("Orhan");
    second.launch(onTheSave);
    second.display.xdotool(onTheBox({"windowfocus", "--sync", "%1", "key", "Return"}));
    EXPECT_EQ(second.game->exitStatus(), EXIT_FAILURE);
    EXPECT_THAT(second.game->errors(),
                MatchesRegex("sancak: another game has the save in " + save.path() +
                             " open; [^\n]*--save-dir DIR[^\n]*\n"));
    EXPECT_EQ(filesIn(save.path()), kept);

    // The system lets go of a killed game's save.
    first.game->send(SIGKILL);
    // This also waits for the killed game to be gone, so the second copy cannot ask for the save
    // too soon.
    EXPECT_EQ(first.game->exitStatus(), 128 + SIGKILL);
    second.launch(onTheSave);
    ASSERT_TRUE(second.waitUntil("the menu", second.sees(kQuitButton)));
    EXPECT_TRUE(second.quit());
}

// However the refused copy ends, by its player or by a signal, its box goes with it, and so does
// every process that it started.
TEST_F(Program, TheRefusedCopyLeavesNothingBehindHoweverItEnds) {
    struct Ending {
        const char* name;
        std::function<void(Player&)> deed;
        int status;
    };
    const auto pressing = [](const char* key) {
        return [key](Player& player) {
            player.display.xdotool(onTheBox({"windowfocus", "--sync", "%1", "key", key}));
        };
    };
    const auto signalling = [](int signal) {
        return [signal](Player& player) {
            // The box has to be up first, or the signal could end the copy before there was
            // anything to clear away.
            player.display.xdotool(onTheBox({}));
            player.game->send(signal);
        };
    };
    const auto clicking = [](Player& player) {
        const Colour button = brightest(kMessageButtonFace);
        // A failed ASSERT leaves only this lambda; the test goes on and checks the status all the
        // same.
        ASSERT_TRUE(player.waitUntil("the box's button",
                                     [&] { return player.display.find(button).has_value(); }));
        const Rect patch = player.display.find(button).value();
        player.display.tap((patch.low + patch.high) / 2);
    };
    // A player's answer ends the copy as a refusal, but a signal counts as death by it, 130 for
    // SIGINT, where a running game gives 0. SIGKILL cannot be caught, so there the box has to go
    // without the copy's help.
    const Ending endings[]{
        {"Return", pressing("Return"), EXIT_FAILURE},
        {"Escape", pressing("Escape"), EXIT_FAILURE},
        {"a click on the button", clicking, EXIT_FAILURE},
        {"SIGINT", signalling(SIGINT), 128 + SIGINT},
        {"SIGTERM", signalling(SIGTERM), 128 + SIGTERM},
        {"SIGHUP", signalling(SIGHUP), 128 + SIGHUP},
        {"SIGKILL", signalling(SIGKILL), 128 + SIGKILL},
    };

    const TemporaryFolder save;
    const Words onTheSave{"--save-dir", save.path()};
    Player first("Osman");
    first.launch(onTheSave);
    ASSERT_TRUE(first.waitUntil("the menu", first.sees(kQuitButton)));

    Player second("Orhan");
    // Taken before any launch, as the measure of a screen without a box.
    const Bitmap empty = second.display.picture();
    for (const auto& [name, deed, status] : endings) {
        SCOPED_TRACE(name);
        second.launch(onTheSave);
        deed(second);
        EXPECT_EQ(second.game->exitStatus(), status);
        EXPECT_THAT(second.game->errors(), MatchesRegex("sancak: another game has [^\n]*\n"));
        // Asked repeatedly, because the picture may still change after the copy has ended.
        EXPECT_TRUE(eventually([&] { return isSamePicture(second.display.picture(), empty); }))
            << "the box is still on the screen";
        // This looks for processes, not windows, so a helper with nothing on the screen is found
        // too.
        EXPECT_EQ(programsOn(second.display), 0);
    }
    EXPECT_TRUE(first.quit());
}

TEST_F(Program, AResizedWindowTakesTapsWhereItShowsItsButtons) {
    Player player("Osman");
    player.launch();
    ASSERT_TRUE(player.waitUntil("the menu", player.sees(kQuitButton)));
    player.display.xdotool({"search", "--name", "Sancak", "windowsize", "480", "360"});

    // The picture is now 480 by 270 between two bars of 45, so the button in its upper left corner
    // is 24 wide and has its centre 57 from the top.
    const Vec2 expected{12 / Display::kSize.width, 1 - 57 / Display::kSize.height};
    ASSERT_TRUE(player.waitUntil("the picture to shrink", [&] {
        const auto button = player.display.find(kQuitButton.colour);
        return button && distance((button->low + button->high) / 2, expected) < 0.01f;
    }));
    // quit taps where the button is seen, so it succeeds only if the game maps the tap back
    // through the bars and the scale.
    EXPECT_TRUE(player.quit());
}

}  // namespace
}  // namespace sancak::e2e
