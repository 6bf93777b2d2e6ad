#include <gmock/gmock.h>

#include "engine/label.h"
#include "engine/message_box.h"
#include "engine/scene.h"
#include "engine/utf8.h"
#include "support/test_engine.h"

namespace sancak {
namespace {

using testing::EndsWith;

Label* messageOf(const MessagePanel& panel) {
    for (const auto& child : panel.scene->children()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) return label;
    }
    return nullptr;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines{""};
    for (const char letter : text) letter == '\n' ? lines.emplace_back() : lines.back() += letter;
    return lines;
}

// However long the folder, the box fits a small screen at its full size, and keeps every letter
// of it. A folder is broken after its slashes, a name too long for a line between its letters.
TEST(MessageBox, BreaksALongFolderIntoLinesThatFitASmallScreen) {
    constexpr float kSmallScreen = 640;
    const std::string names = "/home/" + std::string(30, 'a') + '/' + std::string(30, 'b') + '/' +
                              std::string(30, 'c') + '/';
    std::string nameOfLetters;
    for (int i = 0; i < 40; ++i) nameOfLetters += "çğış";
    const TestEngine engine;
    for (const std::string& folder : {names, nameOfLetters}) {
        SCOPED_TRACE(folder);
        const MessagePanel panel =
            layOutMessage("Open:\n" + folder + "\nStart it elsewhere.", "OK");
        EXPECT_LE(panel.size.width, kSmallScreen);

        const std::vector<std::string> lines = linesOf(messageOf(panel)->text());
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines.front(), "Open:");
        EXPECT_EQ(lines.back(), "Start it elsewhere.");
        std::string shown;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            EXPECT_TRUE(isUtf8(lines[i]));
            if (folder == names) {
                EXPECT_THAT(lines[i], EndsWith("/"));
            }
            shown += lines[i];
        }
        EXPECT_EQ(shown, folder);
    }
}

}  // namespace
}  // namespace sancak
