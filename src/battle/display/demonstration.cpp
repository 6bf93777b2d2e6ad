/*
 * Turns a chain of calls into one list of actions, which the hand's sprite then runs over and
 * over. A step that concerns another node is an instant call made from the hand's sequence, so
 * only the hand's own moves, scalings and waits take up time. Adding a step changes no node; only
 * the hand's place is tracked meanwhile, for walkToHand to aim at. The cast must be complete and
 * in its starting state before play, which takes the snapshot that ends each pass.
 */
#include "battle/display/demonstration.h"

#include <algorithm>

#include "battle/display/widgets.h"

namespace sancak {

// addHand already uses stage_ and cast_ here, so both must stay declared before hand_.
Demonstration::Demonstration(Node& stage, Vec2 handStart)
    : stage_(stage), hand_(addHand(handStart)), handPlace_(handStart) {}

Demonstration::Hand Demonstration::addHand(Vec2 place) {
    Sprite* hand = addSprite(&stage_, "barnah.png", inPixels(place), 10);
    hand->setScale(kHandScale);

    Sprite* mark = addSprite(hand, "guardMark.png", hand->size().centre(), -1);
    mark->setScale(0.7f);
    mark->setColour(kGreen);
    mark->setVisible(false);

    cast_.insert(cast_.end(), {hand, mark});
    return {hand, mark};
}

Demonstration::Figure Demonstration::addFigure(std::string_view image, Vec2 place) {
    Sprite* body = addSprite(&stage_, image, inPixels(place), 3);
    body->setScale(0.6f);
    // These pictures leave more room below the feet than the others.
    if (image.starts_with("alperen/")) body->setAnchor({0.5f, 0.6f});

    Sprite* bar = addSprite(body, "healthbar.png", body->size().at(0.5f, 0.9f), 2);
    fitToWidth(bar, 0.3f * body->size().width);
    bar->setVisible(false);

    cast_.insert(cast_.end(), {body, bar});
    // The caller gets a copy, which a later growth of figures_ cannot leave dangling.
    return figures_.emplace_back(Figure{body, bar, place});
}

Sprite* Demonstration::addCircle(float scale) {
    Sprite* circle =
        addSprite(hand_.sprite, "castAreaExample.png", hand_.sprite->size().centre(), -3);
    circle->setScale(scale);
    circle->setOpacity(125);  // the soldiers must show through
    circle->setVisible(false);
    cast_.push_back(circle);
    return circle;
}

// The window is still on its way in, so this reckons from the screen's centre, where it will stop.
Vec2 Demonstration::placeOf(const Node& button) const {
    const Vec2 fromCentre = button.toScreen(button.size().centre()) - onScreen(0.5f, 0.5f);
    const Vec2 window = inPixels({1, 1}) * stage_.parent()->scale();
    // With a window 600 pixels wide on the screen, a button 450 to the right of the centre lies at
    // 0.5 + 450 / 600 = 1.25.
    return {0.5f + fromCentre.x / window.x, 0.5f + fromCentre.y / window.y};
}

Demonstration& Demonstration::point(Vec2 place, float seconds) {
    handPlace_ = place;
    return add(moveTo(seconds, inPixels(place), easeInOut(2)));
}

Demonstration& Demonstration::shrink() {
    return add(scaleTo(kPressSeconds, kPressedScale));
}

Demonstration& Demonstration::grow() {
    return add(scaleTo(kReleaseSeconds, kHandScale));
}

Demonstration& Demonstration::pause(float seconds) {
    return add(wait(seconds));
}

Demonstration& Demonstration::then(std::function<void()> deed) {
    return add(call(std::move(deed)));
}

Demonstration& Demonstration::show(Node* node) {
    return setVisible(node, true);
}

Demonstration& Demonstration::hide(Node* node) {
    return setVisible(node, false);
}

Demonstration& Demonstration::select(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures_) {
        setVisible(figure.bar, std::ranges::count(figures, figure.bar, &Figure::bar) > 0);
    }
    return *this;
}

Demonstration& Demonstration::start(Node* node, std::function<Action()> action) {
    return then([node, action = std::move(action)] { node->run(action()); });
}

Demonstration& Demonstration::walkToHand(const Figure& figure, float seconds, Vec2 offset) {
    // Reckoned while the script is written: the goal is where the last point before this call
    // sends the hand, or else its starting place.
    const Vec2 goal = inPixels(handPlace_) + offset;
    return start(figure.body, [=] { return moveTo(seconds, goal); });
}

void Demonstration::play(std::function<void()> afterEachPass) {
    for (Node* node : cast_) {
        then([node, runsTheScript = node == hand_.sprite, position = node->position(),
              scale = node->scale(), isVisible = node->isVisible()] {
            // The hand runs this very sequence, so stopping its actions would end the loop; the
            // others may still be walking and would leave their restored places.
            if (!runsTheScript) node->stopAllActions();
            node->setPosition(position);
            node->setScale(scale);
            node->setVisible(isVisible);
        });
    }
    then(std::move(afterEachPass));
    // The script is moved away here, so a film can be played only once.
    hand_.sprite->run(forever(sequence(std::move(script_))));
}

Demonstration& Demonstration::add(Action step) {
    script_.push_back(std::move(step));
    return *this;
}

Demonstration& Demonstration::setVisible(Node* node, bool isVisible) {
    return then([=] { node->setVisible(isVisible); });
}

}  // namespace sancak
