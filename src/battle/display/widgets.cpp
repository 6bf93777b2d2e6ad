/*
 * Builds the battle's framed windows with the small picture inside them, and gives the rest of the
 * display common ways to scale, move and dim nodes. The picture and the running slide are each
 * found again by tag, so no pointer to them is kept.
 */
#include "battle/display/widgets.h"

#include "core/the_game.h"
#include "units/battlefield.h"

namespace sancak {
namespace {

constexpr Tag kSlideTag{1};

}  // namespace

Sprite* addFrame(Node& parent, float share, Vec2 restingPlace, int z) {
    Sprite* frame = addSprite(&parent, kFrameImage, restingPlace, z);
    fitToScreenRatio(frame, share, share);
    return frame;
}

Sprite* addFramePicture(Sprite& frame, std::string_view image, float heightShare) {
    const auto [width, height] = frame.size();
    // On a frame 900 by 450 the picture goes to x = 900 - 450 / 4.5 = 800 and fits a box about 141
    // wide and high.
    Sprite* picture = addSprite(&frame, image, {width - height / 4.5f, heightShare * height});
    if (picture->isMissing()) picture->setImage(kRoundButtonImage);
    fitInto(picture, height / 3.2f, height / 3.2f);
    picture->setTag(windowImageTag);
    return picture;
}

void removeFramePicture(Sprite& frame) {
    if (Node* picture = frame.child(windowImageTag)) picture->removeFromParent();
}

void fitIntoParent(Node* node, float widthShare, float heightShare) {
    const Vec2 room = node->parent()->size().at(widthShare, heightShare);
    fitInto(node, room.x, room.y);
}

void layOnGround(Sprite& circle, float radius) {
    // With radius 50 and a picture 200 wide, the horizontal scale is 2 * 50 / 200 = 0.5.
    circle.setScale(2 * radius / circle.size().width,
                    kGroundSlope * 2 * radius / circle.size().height);
}

void slide(Node& node, Action move) {
    node.stopActions(kSlideTag);
    node.run(std::move(move), kSlideTag);
}

void showSwitch(Sprite* button, bool isOn) {
    if (isOn) {
        TheGame::brightenButton(button);
    } else {
        TheGame::darkenButton(button);
    }
}

}  // namespace sancak
