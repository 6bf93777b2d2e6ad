// A small empty scene that is on, with an asset folder that the test fills itself.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene.h"
#include "support/test_engine.h"

namespace sancak {

inline void PrintTo(Vec2 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(Colour c, std::ostream* out) {
    *out << '(' << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

class Stage : public testing::Test {
protected:
    static constexpr int kSide = 200;

    Stage() {
        game.show(std::make_unique<Scene>());
        scene = game.scene();
    }

    // Writes a picture whose left and right halves have the given colours.
    void paintFile(const std::string& name, int width, int height, Colour left, Colour right) {
        Bitmap bitmap(width, height);
        for (int i = 0; i < width * height; ++i) {
            bitmap.at(i % width, i / width) = i % width < width / 2 ? left : right;
        }
        ASSERT_TRUE(bitmap.savePng(assets.path() + "/" + name));
    }

    // In screen coordinates.
    Colour pixel(int x, int y) { return game.picture().at(x, kSide - 1 - y); }

    TemporaryFolder assets;
    TestEngine game{{.assets = assets.path(), .view = Size{kSide, kSide}}};
    Scene* scene = nullptr;
};

}  // namespace sancak
