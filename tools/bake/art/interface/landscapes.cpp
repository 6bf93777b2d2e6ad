// The planes of the menu's landscape, and the small views of each age that are made from them.
#include <array>
#include <future>

#include "bake/art/interface/countryside.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/planes.h"

namespace sancak::paint {
namespace {

// A plane is painted by the first job that asks for it; the others wait for that one.
using Plane = std::shared_future<Picture>;

template <typename... Arguments>
Plane onDemand(Arguments... arguments) {
    return std::async(std::launch::deferred, arguments...).share();
}

// The landscape as the menu first shows it, at half the size.
Picture view(const Plane& sky, const Plane& mountains, const Plane& realm) {
    Picture picture = sky.get();
    picture.lay(shrunk(mountains.get(), 1.25), -224);
    picture.lay(realm.get(), -440);
    return recoloured(shrunk(picture, 2),
                      [](Colour colour, int, int) { return colour * kEveningLight; });
}

}  // namespace

Gallery landscapes() {
    const Plane sky = onDemand(eveningSky), mountains = onDemand(mountainRange);
    Gallery gallery;
    std::array<Plane, kRealmCount> realms;
    for (int stage = 0; stage < kRealmCount; ++stage) {
        realms[stage] = onDemand(realm, stage);
        gallery.push_back({"middle" + std::to_string(stage) + ".png",
                           [plane = realms[stage]] { return plane.get(); }});
    }
    gallery.push_back({"rocks.png", ledge});
    gallery.push_back({"mountains.png", [=] { return withFlagBoard(mountains.get()); }});
    gallery.push_back({"skies.jpg", [=] { return sky.get(); }});

    for (const auto& [file, stage] : {std::pair{"age0overview.png", 0},
                                      {"bizans_panoramma_01.png", 0},
                                      {"bizans_panoramma_02.png", 1},
                                      {"panoramaDorvik1.png", 1},
                                      {"panoramaDorvik2.png", 2},
                                      {"panoramaDorvik3.png", 3}}) {
        gallery.push_back(
            {file, [=, plane = realms[stage]] { return view(sky, mountains, plane); }});
    }
    return gallery;
}

}  // namespace sancak::paint
