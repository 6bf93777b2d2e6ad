// The program as the shell and the desktop meet it: options, signals and its window.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "e2e/player.h"

namespace sancak::e2e {
namespace {

using testing::MatchesRegex;

using Program = EndToEnd;

// Each file by name, with its bytes.
std::map<std::string, std::string> filesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename()] = contentsOf(entry.path());
    }
    return files;
}

TEST_F(Program, AnswersOrRefusesInOneLine) {
    struct Case {
        Words arguments;
        std::string output;
        std::string complaint;
    };
    const TemporaryFolder empty;
    const TemporaryFolder sources;
    sources.write("texts/menu.txt", "Campaign");
    const std::string assets = std::filesystem::absolute(bakedAssets());
    const std::string aFile = assets + "/texts.txt";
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
        {.arguments = {"--assets", assets}, .complaint = "there is no display"},
        {.arguments = {"--assets", assets, "--phone", "800x360"},
         .complaint = "there is no display"},
    };

    const Network network;
    for (auto [command, output, complaint] : cases) {
        SCOPED_TRACE(testing::PrintToString(command));
        command.insert(command.begin(), program());
        Process run(network, command);
        const bool isRefused = !complaint.empty();
        EXPECT_EQ(run.exitStatus(), isRefused ? EXIT_FAILURE : EXIT_SUCCESS);
        EXPECT_THAT(run.output(), MatchesRegex(output));
        EXPECT_THAT(run.errors(),
                    MatchesRegex(isRefused ? "sancak: " + complaint + "[^\n]*\n" : ""));
    }
}

TEST_F(Program, QuitsCleanlyOnASignal) {
    Player player("Osman");
    for (const int signal : {SIGINT, SIGTERM}) {
        player.launch();
        ASSERT_TRUE(player.waitUntil("the menu", player.sees(kQuitButton)));
        player.game->send(signal);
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
    ASSERT_EQ(kept.count("db2.txt"), 1u);

    // At a desk of its own, the second copy is told so in a box, which its player closes.
    Player second("Orhan");
    second.launch(onTheSave);
    second.display.xdotool(
        {"search", "--sync", "--name", "Sancak", "windowfocus", "--sync", "%1", "key", "Return"});
    EXPECT_EQ(second.game->exitStatus(), EXIT_FAILURE);
    EXPECT_THAT(second.game->errors(),
                MatchesRegex("sancak: another game has the save in " + save.path() +
                             " open; [^\n]*--save-dir DIR[^\n]*\n"));
    EXPECT_EQ(filesIn(save.path()), kept);

    // The system lets go of a killed game's save.
    first.game->send(SIGKILL);
    EXPECT_EQ(first.game->exitStatus(), 128 + SIGKILL);
    second.launch(onTheSave);
    ASSERT_TRUE(second.waitUntil("the menu", second.sees(kQuitButton)));
    EXPECT_TRUE(second.quit());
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
    EXPECT_TRUE(player.quit());
}

}  // namespace
}  // namespace sancak::e2e
