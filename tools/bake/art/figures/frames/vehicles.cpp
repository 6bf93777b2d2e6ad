// The frames of the catapult (which is also the two carts), the cannon, the wagon and the ship.
#include "bake/art/figures/models/vehicles.h"
#include "bake/art/figures/frames/frames.h"

namespace sancak::art {
namespace {

constexpr Lighting kDaylight{.exposure = 1.35f, .shadow = 0.42f, .occlusion = 16, .outline = 0.25f};

void addView(bake::Bakery& bakery, std::string name, const std::function<Model()>& model,
             float heading, const Camera& camera, const Lighting& lighting = kDaylight) {
    addFrame(bakery, std::move(name),
             [=] { return render(model().placed(headed(heading)), camera, lighting); });
}

// The wheels' turn in a walk of three frames, as a share of the way from one spoke to the next.
struct WheelFrame {
    const char* suffix;
    float turn;
};

constexpr std::array<WheelFrame, 3> kWheelFrames{{{"", 0}, {"1", 1 / 3.0f}, {"2", 2 / 3.0f}}};

void addCatapult(bake::Bakery& bakery) {
    // It stands a little below its anchor, to leave room for the swing of the arm.
    constexpr Camera kCamera = frameCamera(200, 200, {0.5f, 0.495f}, 48);
    struct Frame {
        int number;
        CatapultState state;
    };
    // The arm is winched down and held, and strikes the crossbar on 74, when the stone leaves.
    static constexpr std::array<Frame, 20> kFrames{{
        {1, {24}},
        {41, {22}},
        {44, {19}},
        {47, {16}},
        {50, {13}},
        {53, {10}},
        {56, {7}},
        {59, {5}},
        {71, {48}},
        {74, {.arm = 86, .loaded = false, .kick = 5}},
        {77, {.arm = 76, .loaded = false, .kick = 3}},
        {80, {.arm = 83, .loaded = false}},
        {83, {.arm = 70, .loaded = false}},
        {86, {.arm = 54, .loaded = false}},
        {89, {.arm = 38, .loaded = false}},
        {92, {.arm = 26, .loaded = false}},
        {102, {.arm = 30, .ruin = 0.15f}},
        {106, {.arm = 24, .loaded = false, .ruin = 0.45f}},
        {110, {.arm = 12, .loaded = false, .ruin = 0.8f}},
        {114, {.arm = 2, .loaded = false, .ruin = 1}},
    }};
    for (const auto& [prefix, heading] : kFacings) {
        for (const Frame& frame : kFrames) {
            addView(
                bakery, numbered("catapult/" + std::string(prefix), frame.number),
                [frame] { return catapult(frame.state); }, heading, kCamera);
        }
    }
}

// The outpost cart shoots from the sixth cell of a sheet, standing still. The cell has room only
// for the carriage; the load hides where the catapult's arm would be.
void addCartSheets(bake::Bakery& bakery) {
    constexpr int kCell = 128;
    constexpr Camera kCamera = frameCamera(kCell, kCell, {0.5f, 0.464f}, 42);
    for (const Facing sheet : {Facing{"r", 0}, {"ru", 45}, {"u", 90}, {"rd", 315}, {"d", 270}}) {
        addFrame(bakery, "catapult/" + std::string(sheet.prefix) + ".png", [=] {
            Image image(6 * kCell, kCell);
            image.draw(render(catapultCarriage().placed(headed(sheet.heading)), kCamera, kDaylight),
                       5 * kCell, 0);
            return image;
        });
    }
}

void addCannon(bake::Bakery& bakery) {
    // The shot leaves 93 pixels from the anchor when the gun points right.
    const Camera camera = frameCamera(250, 222, {0.5f, 0.5f}, 93 / kCannonMuzzle.y);
    // The game mirrors the gun and lays a shadow of its own under it.
    Lighting lighting = kDaylight;
    lighting.towardsSun = {-0.25f, -0.35f, 0.9f};
    lighting.shadow = 0.3f;
    const auto add = [&](const std::string& view, float heading,
                         const std::function<Model()>& model) {
        addView(bakery, "cannon/cnn_" + view + ".png", model, heading, camera, lighting);
    };
    add("up", 90, [] { return cannon(0); });
    add("down", 270, [] { return cannon(0); });
    for (const auto& [view, heading] : {Facing{"right", 0}, {"ru", 41}, {"rd", -40}}) {
        for (const WheelFrame& frame : kWheelFrames) {
            add(std::string(view) + frame.suffix, heading, [frame] { return cannon(frame.turn); });
        }
        add(std::string(view) + "_dead", heading, wreckedCannon);
    }
}

void addCaravan(bake::Bakery& bakery) {
    const Camera camera = frameCamera(250, 250, {0.5f, 0.25f}, 35);
    for (const auto& [prefix, heading] : kFacings) {
        std::string stem = "chart/chart_";
        for (const char letter : prefix) stem += static_cast<char>(std::tolower(letter));
        for (const WheelFrame& frame : kWheelFrames) {
            if (frame.turn > 0 && (prefix == "U" || prefix == "D")) continue;
            addView(
                bakery, stem + frame.suffix + ".png", [frame] { return wagon(frame.turn); },
                heading, camera);
        }
    }
    addView(bakery, "chart/chart_dead.png", wreckedWagon, -20, camera);
}

void addGalleon(bake::Bakery& bakery) {
    // The middles of a quarter's sectors on the screen, which crowd towards east and west.
    constexpr std::array kBearings{0.0f, 10.5f, 26.25f, 54.75f, 90.0f};
    Lighting lighting = kDaylight;
    lighting.exposure = 1.15f;
    lighting.shadow = 0.28f;
    lighting.occlusion = 24;
    lighting.samples = 3;
    for (int position = 0; position < 16; ++position) {
        const int inHalf = position % 8;
        const float bearing = (inHalf <= 4 ? kBearings[inHalf] : 180 - kBearings[8 - inHalf]) +
                              (position < 8 ? 0.0f : 180.0f);
        const float heading = std::atan2(sine(bearing) / kGroundDepth, cosine(bearing)) * 180 / kPi;
        // The numbers start at south.
        addView(bakery, numbered("galleon/", (position + 4) % 16 + 1), galleon, heading,
                frameCamera(500, 500, {0.5f, 0.25f}, 17.5f), lighting);
    }
}

}  // namespace

void addVehicles(bake::Bakery& bakery) {
    addGalleon(bakery);
    addCannon(bakery);
    addCaravan(bakery);
    addCatapult(bakery);
    addCartSheets(bakery);
}

}  // namespace sancak::art
