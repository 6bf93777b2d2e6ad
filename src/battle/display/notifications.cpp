// The banner that slides down from the top edge with a line of news, while the battle goes on.
// Only its lower half ever comes into view.
#include <algorithm>

#include "battle/display/display.h"
#include "battle/display/widgets.h"
#include "core/the_game.h"

namespace sancak {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kBytesReadPerSecond = 7;
constexpr float kRowHeight = 0.25f;  // of the text and the picture, in fractions of the frame

// The keys by which a map asks for a picture that suits the side being played.
struct KeyedPicture {
    std::string_view key;
    std::string_view ottoman;
    std::string_view european = ottoman;
    float turn = 0;
};

constexpr KeyedPicture pointer(std::string_view key, float turn) {
    return {.key = key, .ottoman = "pointer.png", .turn = turn};
}

constexpr KeyedPicture kPictures[]{
    pointer("pointer_e", 0),
    pointer("pointer_se", 45),
    pointer("pointer_s", 90),
    pointer("pointer_sw", 135),
    pointer("pointer_w", 180),
    pointer("pointer_nw", -135),
    pointer("pointer_n", -90),
    pointer("pointer_ne", -45),
    {"tentImage", "buildings/tent5.png", "buildings/tent2.png"},
    {"reisImage", "serdengecti/varnelserd 0288.png", "crusade/DR0261.png"},
    {"enemyCommanderImage", "crusade/DR0261.png", "serdengecti/varnelserd 1127.png"},
    {"alliedCommanderImage", "serdengecti/varnelserd 1127.png", "crusade/DR0261.png"},
    {"cityCenterImage", "buildings/ottomanTC3.png", "buildings/byzantineTC3.png"},
    {"archerImage", "tatarexample.png", "capular/DR0135.png"},
    {"womanexample.png", "womanExample.png"},
};

// Any other key is a file's name.
KeyedPicture pictureFor(std::string_view key) {
    const KeyedPicture* found = std::ranges::find(kPictures, key, &KeyedPicture::key);
    return found != std::end(kPictures) ? *found : KeyedPicture{key, key};
}

Vec2 restingPlace() {
    return onScreen(0.5f, 1.5f);
}

}  // namespace

void buildNotificationBanner(BattleScene& scene) {
    Sprite* frame = addFrame(*scene.hudLayer, 0.5f, restingPlace(), 0);
    scene.notificationFrame = frame;
    scene.notificationLabel =
        addLabel(frame, "Notificationnn !!", 54, frame->size().at(0.375f, kRowHeight));
    scene.notificationLabel->setShadow(kBlack, {2, -2});
}

// The next one still waits until this one's reading time is over.
void sendNotificationAway(BattleScene& scene) {
    slide(*scene.notificationFrame, moveTo(0.15f, restingPlace()));
}

void BattleScene::showNotification(const std::string& text) {
    if (notificationShowing) return;
    notificationShowing = true;
    removeFramePicture(*notificationFrame);
    notificationLabel->setText(text);
    fitIntoParent(notificationLabel, 0.65f, 0.4f);

    const float reading = static_cast<float>(text.size()) / kBytesReadPerSecond;
    slide(*notificationFrame, sequence(moveTo(kSlideSeconds, onScreen(0.5f, 1)), wait(reading),
                                       moveTo(kSlideSeconds, restingPlace())));
    notificationFrame->run(
        sequence(wait(reading + 2 * kSlideSeconds), call([this] { notificationShowing = false; })));
}

void BattleScene::showNotificationWithImage(const std::string& text, const std::string& imageKey) {
    if (notificationShowing) return;
    showNotification(text);
    const KeyedPicture picture = pictureFor(imageKey);
    const std::string_view image = TheGame::isEuropean ? picture.european : picture.ottoman;
    addFramePicture(*notificationFrame, image, kRowHeight)->setRotation(picture.turn);
}

void BattleScene::appendNotification(const std::string& text, const std::string& imageKey) {
    notificationQueue.push_back({.hasImage = !imageKey.empty(), .text = text, .image = imageKey});
}

}  // namespace sancak
