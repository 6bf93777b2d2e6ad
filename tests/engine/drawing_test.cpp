/*
 * Draws small scenes in a test engine and compares single pixels, or the number of pixels that are
 * not black, with what the nodes should show. The tests on the Drawing fixture paint their
 * pictures into the asset folder first, hang sprites, labels or emitters in the scene, and then
 * change them between two readings of the picture. A reading therefore has to show the state that
 * the nodes have at that moment. The atlas test needs no scene: it feeds an atlas directly and
 * watches which textures it asks its canvas for.
 */
#include <algorithm>
#include <filesystem>

#include "engine/atlas.h"
#include "engine/emitter.h"
#include "engine/gallery.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/software_canvas.h"
#include "engine/sprite.h"
#include "engine/stage.h"

namespace sancak {
namespace {

class Drawing : public Stage {
protected:
    // The picture is plain white, so the colour set on the sprite is the colour seen. With the
    // anchor at the corner, squares nested in each other cover the same 40 by 40 pixels, and pixel
    // (20, 20) tells which one was drawn last.
    Sprite* square(Node* parent, Colour colour, int z) {
        paintFile("white.png", 40, 40, kWhite, kWhite);
        auto* sprite = parent->add(std::make_unique<Sprite>("white.png"), z);
        sprite->setAnchor({0, 0});
        sprite->setColour(colour);
        return sprite;
    }

    int litPixels() {
        const Bitmap& picture = game.picture();
        int lit = 0;
        // One index walks the picture row by row: 250 is column 50 of row 1. Anything drawn in
        // plain black is not counted.
        for (int i = 0; i < kSide * kSide; ++i) lit += picture.at(i % kSide, i / kSide) != kBlack;
        return lit;
    }
};

TEST_F(Drawing, ChildrenDrawByZThenByArrivalAndInheritOnlyVisibility) {
    Sprite* parent = square(scene, kRed, 0);
    Sprite* behind = square(parent, kYellow, -1);
    // A child with a negative z is drawn before its parent, so red covers yellow here. Opacity is
    // the parent's own, and taking it away uncovers the child.
    EXPECT_EQ(pixel(20, 20), kRed);
    parent->setOpacity(0);
    EXPECT_EQ(pixel(20, 20), kYellow);

    square(parent, kGreen, 5);
    square(parent, kBlue, 5);
    // Yellow now shares z 5 with green and blue. It arrived first, so it stays beneath them,
    // although its z was changed last.
    behind->setZ(5);
    EXPECT_EQ(pixel(20, 20), kBlue);
    parent->setVisible(false);
    EXPECT_EQ(pixel(20, 20), kBlack);
}

TEST_F(Drawing, AFrameIsCutFromItsImageAndIsClearBeyondIt) {
    paintFile("flag.png", 40, 20, kRed, kGreen);
    // The frame is twice as wide and as high as the image. The image fills its upper left quarter,
    // x 0 to 39 and y 20 to 39 on the screen, and the rest stays clear.
    auto* sprite = scene->make<Sprite>(Frame("flag.png", {80, 40}));
    sprite->setAnchor({0, 0});
    EXPECT_EQ(pixel(10, 30), kRed);
    EXPECT_EQ(litPixels(), 40 * 20);

    // The whole frame is mirrored, clear part included: column x goes to 79 - x. Red moves from
    // 0-19 to 60-79 and green from 20-39 to 40-59.
    sprite->setFlipped(true);
    EXPECT_EQ(pixel(70, 30), kRed);
    EXPECT_EQ(pixel(50, 30), kGreen);

    // Ten columns from 25 on lie wholly in the green half, which starts at 20. The count of 100
    // shows that the sprite also took the size of its new frame.
    sprite->setFrame(Frame("flag.png", {10, 10}, {25, 5}));
    EXPECT_EQ(pixel(5, 5), kGreen);
    EXPECT_EQ(litPixels(), 10 * 10);
}

TEST_F(Drawing, EveryPictureOfAFullGalleryIsCutFromItsOwnPlace) {
    // Enough to fill the small pages of the shared textures and go on to large ones, all in the
    // scene's first load.
    std::vector<std::pair<Sprite*, Colour>> sprites;
    for (int i = 0; i < 60; ++i) {
        // The largest shade is 4 * 59 = 236, which still fits a byte. Two neighbours differ by 4
        // in red and in green, so a picture cut from the wrong place is noticed.
        const auto shade = static_cast<std::uint8_t>(4 * i);
        const Colour colour{shade, static_cast<std::uint8_t>(255 - shade), 128, 255};
        const std::string name = "p" + std::to_string(i) + ".png";
        paintFile(name, 300, 300, colour, kWhite);
        auto* sprite = scene->make<Sprite>(name);
        sprite->setPosition({100, 100});
        sprite->setVisible(false);
        sprites.emplace_back(sprite, colour);
    }
    for (const auto& [sprite, colour] : sprites) {
        // One sprite is shown at a time, as they all lie on the same spot. Each is centred on
        // (100, 100), so x 60 falls in its coloured half and x 140 in its white one.
        sprite->setVisible(true);
        ASSERT_EQ(pixel(60, 100), colour) << sprite->image().name();
        ASSERT_EQ(pixel(140, 100), kWhite) << sprite->image().name();
        sprite->setVisible(false);
    }
}

TEST_F(Drawing, HeldPicturesWaitUntilReleasedAndThenComeInTime) {
    paintFile("near.png", 40, 40, kRed, kRed);
    paintFile("far.png", 40, 40, kGreen, kGreen);
    auto next = std::make_unique<Scene>();
    const auto heldScreen = [&](const char* image) {
        Layer* screen = next->make<Layer>();
        screen->setPosition({0, -1000});
        // The hold comes before the sprite is made, and the screen lies 1000 below the view, so
        // nothing asks for the picture early.
        screen->holdPictures();
        screen->make<Sprite>(image)->setPosition({100, 100});
        return screen;
    };
    Layer* near = heldScreen("near.png");
    Layer* far = heldScreen("far.png");
    game.show(std::move(next));
    EXPECT_EQ(pixel(100, 100), kBlack);

    // The count belongs to the whole Gallery and need not start at zero, so only its growth is
    // compared.
    const int late = Gallery::lateArrivals();
    near->releasePictures();
    near->setPosition({});
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(Gallery::lateArrivals(), late);

    // Shown while still held, a picture is late, which shows it was held back.
    near->setVisible(false);
    far->setPosition({});
    EXPECT_EQ(pixel(100, 100), kGreen);
    EXPECT_EQ(Gallery::lateArrivals(), late + 1);
}

// Notes the longer side of every texture that it is asked for.
class MeasuringCanvas : public SoftwareCanvas {
public:
    std::unique_ptr<Texture> makeTexture(int width, int height) override {
        // Noted before the call is passed on, so the list keeps the order in which textures were
        // asked for.
        sides.push_back(std::max(width, height));
        return SoftwareCanvas::makeTexture(width, height);
    }

    std::vector<int> sides;
};

TEST(Atlas, MakesLargePagesOnlyBeforeTheSceneIsOn) {
    MeasuringCanvas canvas;
    Atlas atlas;
    const Bitmap picture(302, 302);
    const auto largePages = [&] { return std::ranges::count(canvas.sides, Atlas::kPageSide); };
    for (int i = 0; i < 80; ++i) atlas.add(canvas, picture, {300, 300});
    const auto before = largePages();
    // Without a large page in the first round, the equal counts after the second would prove
    // nothing.
    EXPECT_GT(before, 0);

    atlas.keepPagesSmall();
    const std::size_t made = canvas.sides.size();
    for (int i = 0; i < 80; ++i) atlas.add(canvas, picture, {300, 300});
    EXPECT_EQ(largePages(), before);
    // The second 80 pictures still need room. It must come from more than five new textures, none
    // of them of the large size.
    EXPECT_GT(canvas.sides.size(), made + 5);
}

TEST_F(Drawing, MissingAndDamagedImagesAreLoggedOnceAndDrawNothing) {
    paintFile("cut.png", 40, 40, kRed, kRed);
    // The PNG signature and header chunk take 33 bytes, so 40 leave a readable size but cut the
    // file within the next chunk.
    std::filesystem::resize_file(assets.path() + "/cut.png", 40);
    const LogCapture log;
    EXPECT_TRUE(scene->make<Sprite>("none.png")->isMissing());
    scene->make<Sprite>("none.png");
    scene->make<Sprite>("cut.png");
    // Two readings in a row, so that a message repeated with each drawing would show in the log.
    // The two lines expected are one for each file name, although none.png has two sprites.
    EXPECT_EQ(litPixels() + litPixels(), 0);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(Drawing, LabelsJoinArabicLettersAndSurviveAnyBytes) {
    const auto widthOf = [](std::string_view text) {
        return Label(text, "arial", 40).size().width;
    };
    // Joined letters are narrower than separate ones, so three of them must stay clearly below
    // three times the width of one.
    EXPECT_LT(widthOf("سسس"), 2.8f * widthOf("س"));
    EXPECT_NEAR(widthOf("围城"), 80, 1);
    EXPECT_EQ(Label("a\n\nb", "arial", 40).size().height,
              3 * Label("a", "arial", 40).size().height);

    // The length of 5 is given because the bytes include a zero, at which the string would
    // otherwise end. The last text has its only letter between 2000 breaks on either side.
    for (const std::string& text : {std::string("\xff\xfe\0a\xc3", 5), std::string(100000, 'W'),
                                    std::string(2000, '\n') + "x" + std::string(2000, '\n')}) {
        auto* label = scene->make<Label>(text, "fonts/none.ttf", 64);
        label->setPosition({100, 100});
        EXPECT_GT(litPixels(), 0);
        label->removeFromParent();
    }
}

TEST_F(Drawing, AnEmitterBurnsOutWhenStoppedAndMayRemoveItself) {
    ParticleStyle burst = fireParticles();
    burst.life = {0.5f};
    auto* steady = scene->make<Emitter>(burst);
    steady->setPosition({100, 50});
    game.advance(1);
    steady->stop();
    // Stopping ends only the supply: particles already born live out their 0.5 seconds, and after
    // 0.6 none is left.
    EXPECT_GT(litPixels(), 1000);
    game.advance(0.6f);
    EXPECT_EQ(litPixels(), 0);

    burst.duration = 0.2f;
    burst.removeWhenFinished = true;
    scene->make<Emitter>(burst);
    // The last particle is born at about 0.2 seconds and dies at about 0.7. At 0.6 the emitter is
    // still a child beside the stopped one, and at 0.8 it has gone.
    game.advance(0.6f);
    EXPECT_EQ(scene->children().size(), 2u);
    game.advance(0.2f);
    EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(Drawing, FreeParticlesStayBehindWhileOthersFollowTheirEmitter) {
    for (const auto position : {ParticlePosition::Free, ParticlePosition::Grouped}) {
        ParticleStyle still = fireParticles();
        // Without spread and speed the particles stay where they are born, so only the emitter's
        // move can shift them.
        still.spread = {};
        still.speed = {};
        still.position = position;
        auto* emitter = scene->make<Emitter>(still);
        emitter->setPosition({40, 100});
        game.advance(0.5f);
        EXPECT_NE(pixel(40, 100), kBlack);
        emitter->setPosition({160, 100});
        // No time passes between the move and this reading, so no particle has died or been born:
        // light left at the old place comes from particles that did not follow.
        EXPECT_EQ(pixel(40, 100) != kBlack, position == ParticlePosition::Free);
        emitter->removeFromParent();
    }
}

}  // namespace
}  // namespace sancak
