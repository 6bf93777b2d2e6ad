/*
 * Builds and moves the common parts of the menu: screens that slide, buttons with captions, badges
 * and flames. The helpers keep no state of their own; a badge is found again by its tag among the
 * sprite's children, so whatever clears the children clears the badge too.
 */
#include "menu/widgets.h"

#include "engine/audio.h"

namespace sancak {
namespace {

constexpr Tag kBadgeTag = 407104;

void slide(Node* node, float seconds, Vec2 destination) {
    // A slide still under way would go on pulling the node towards its old destination.
    node->stopAllActions();
    node->run(moveTo(seconds, destination, easeBackOut()));
}

}  // namespace

// Most visits to the menu open one or two of its screens, so each loads its pictures as it is
// first brought on.
Layer* addScreen(Node* menu) {
    Layer* screen = menu->add(std::make_unique<Layer>(), 1);
    screen->setPosition(onScreen(0, -1));
    screen->holdPictures();
    return screen;
}

void bringOnLayer(Node* layer) {
    layer->releasePictures();
    slide(layer, 0.5f, {0, 0});
}

void putAwayLayer(Node* layer) {
    slide(layer, 0.25f, onScreen(0, -1));
}

void shift(Node* node, float dx) {
    // Counts from where the node stands, so repeated calls add up.
    node->setPosition(node->position() + Vec2{dx, 0});
}

Sprite* addFitted(Node* parent, const std::string& image, Vec2 position, Vec2 room, int z) {
    Sprite* sprite = addSprite(parent, image, onScreen(position.x, position.y), z);
    fitToScreenRatio(sprite, room.x, room.y);
    return sprite;
}

// Position and width are taken as they are, not as fractions of the screen as in addFitted.
Sprite* addButtonOfWidth(Node* parent, const std::string& caption, Vec2 position, float width,
                         int z) {
    Sprite* button = addSprite(parent, "buttonframeGreen.png", position, z);
    fitToWidth(button, width);
    setCaption(button, caption);
    return button;
}

void setCaption(Sprite* button, const std::string& caption) {
    // A badge is a child as well and goes with the old caption, so add it again after a new one.
    button->removeChildren();
    TheGame::pasteLabelToButtonAsChild(button, caption);
}

void setFittedText(Label* label, const std::string& text, float rw, float rh) {
    label->setText(text);
    // The fit follows the text, because the label's size depends on its words.
    fitToScreenRatio(label, rw, rh);
}

void addShade(Node* parent, Vec2 centre, Size size, int opacity) {
    Sprite* shade = addSprite(parent, "wood.png", centre, -1);
    // Each axis is stretched by itself: a picture of 200 by 200 that must cover 400 by 100 gets
    // the scales 2 and 0.5.
    shade->setScale(size.width / shade->size().width, size.height / shade->size().height);
    shade->setColour(kBlack);
    shade->setOpacity(opacity);
}

Label* addCaption(Sprite* icon, const std::string& text, int size, Vec2 position,
                  const std::string& font) {
    Label* caption = addLabel(icon, text, size, position, 1, font);
    caption->setOutline(kBlack, size / 10.0f);
    return caption;
}

void blackenButton(Sprite* button) {
    if (button != nullptr) button->setColour(grey(153));
}

void shineButton(Sprite* button) {
    TheGame::brightenButton(button);
}

void addNotificationToSprite(Sprite* sprite) {
    if (sprite == nullptr || hasNotification(sprite)) return;
    ParticleStyle sparkle = galaxyParticles();
    sparkle.position = ParticlePosition::Grouped;
    // Spread thinly, for the picture or the caption under it to be made out.
    sparkle.spread = {110, 50};

    Emitter* badge = sprite->make<Emitter>(sparkle);
    badge->setTag(kBadgeTag);
    badge->setPosition(sprite->size().centre());
    // The same size under every sprite and on every screen.
    badge->setScale(0.3f / sprite->scale() * TheGame::screenSize.width / 1280);
}

void removeNotificationFromSprite(Sprite* sprite) {
    // Without a badge this does nothing, but the sprite itself must not be null, unlike in
    // addNotificationToSprite.
    if (Node* badge = sprite->child(kBadgeTag)) badge->removeFromParent();
}

void setNotification(Sprite* sprite, bool isShown) {
    if (isShown) {
        addNotificationToSprite(sprite);
    } else {
        removeNotificationFromSprite(sprite);
    }
}

bool hasNotification(const Sprite* sprite) {
    return sprite->child(kBadgeTag) != nullptr;
}

ParticleStyle briefFire(float seconds) {
    ParticleStyle fire = fireParticles();
    fire.duration = seconds;
    // addFlame hands back no pointer to remove the flame by, so a brief one has to remove itself.
    fire.removeWhenFinished = true;
    fire.position = ParticlePosition::Grouped;
    return fire;
}

void addFlame(Node* parent, const ParticleStyle& style, Vec2 position, float scale, int z) {
    Emitter* flame = parent->add(std::make_unique<Emitter>(style), z);
    flame->setPosition(position);
    flame->setScale(scale);
}

void addRowOfFlames(Node* menu, const ParticleStyle& style, Vec2 centre) {
    // Five flames, from 0.04 of the screen's width left of the centre to 0.04 right of it.
    for (int k = -2; k <= 2; ++k) addFlame(menu, style, centre + onScreen(0.02f * k, 0), 0.4f, 20);
}

void sayTap() {
    audio().playEffect("sounds/boo.mp3");
}

}  // namespace sancak
