// Bakes everything that the game plays: music from the scores, the soldiers' calls, and effects.
#include <cstdlib>

#include "bake/common/bakery.h"
#include "bake/sound/effects/effects.h"
#include "bake/sound/mastering.h"
#include "bake/sound/music/recording.h"
#include "bake/sound/voices/calls.h"

namespace sancak::sound {
namespace {

struct Piece {
    const char* name;
    const char* score;
    double loudness;
};

template <typename Sound>
struct Recipe {
    const char* name;
    Sound (*make)(Dice&);
    double loudness;
};

// Music lies well below the voices, which the game plays a little softer than the music, and
// what plays most often is softest.
constexpr Piece kPieces[]{
    {"dorvikmenu2", "morning_at_sogut", -29}, {"dorvikmenu3", "caravan_road", -29},
    {"dorvikaction1", "first_arrows", -29},   {"dorvikaction2", "the_breach", -28.5},
    {"cihadezani", "banners_forward", -28},
};

constexpr Recipe<Stereo> kAmbiences[]{
    {"rain", rain, -33}, {"birds", birds, -34}, {"night", night, -37}};

// Loudness is by the loudest moment. The siege's booms stand lower than the ear would put them,
// since in a large battle they fall on top of each other and of everything else.
constexpr Recipe<Wave> kEffects[]{
    {"sword1", swordClash, -23},
    {"sword2", swordParry, -23},
    {"sword3", swordGlance, -23},
    {"sword4", swordOnShield, -25},
    {"sword5", swordClash, -23},
    {"sword6", swordParry, -23},
    {"steathe", swordDrawn, -22},
    {"coin", coinDropped, -26},
    {"coin2", coinsPoured, -22},
    {"arrowfire1", bowShot, -26},
    {"arrowfire2", bowShot, -26},
    {"arrowfire3", bowShot, -26},
    {"catapultfire", catapultShot, -24.5},
    {"catapulthit", stoneImpact, -23.5},
    {"cannonfire", cannonShot, -20.5},
    {"top", explosion, -19.5},
    {"gallop1", riderSetsOff, -25},
    {"gallop2", riderDashesOff, -25},
    {"gallopall", troopSetsOff, -22},
    {"horsesingleloop", riderGallops, -28},
    {"horsegalloploop", troopGallops, -25},
    {"horse1", longNeigh, -20},
    {"horse2", shortNeigh, -20},
    {"boo", drumTap, -23},
    {"enterbattle", warHorn, -18},
    {"river", river, -30},
};

std::string fileOf(const std::string& folder, const std::string& name) {
    return folder + "/" + name + ".mp3";
}

void addMusic(bake::Bakery& bakery) {
    for (const Piece& piece : kPieces) {
        bakery.add(fileOf("music", piece.name), [&](const std::string& path) {
            const auto score =
                readScore(bakery.source("music/" + std::string(piece.score) + ".txt"));
            const auto mix = score ? record(*score, SANCAK_SOUNDFONT) : std::nullopt;
            return mix && writeBackground(path, *mix, piece.loudness);
        });
    }
}

void addRecipes(bake::Bakery& bakery, const auto& recipes, auto write) {
    for (const auto& recipe : recipes) {
        bakery.add(fileOf("sounds", recipe.name), [&recipe, write](const std::string& path) {
            Dice dice(recipe.name);
            return write(path, recipe.make(dice), recipe.loudness);
        });
    }
}

int bakeAll(bake::Bakery bakery) {
    const auto calls = readCalls(bakery.source("voices/calls.txt"));
    if (!calls) return EXIT_FAILURE;
    addMusic(bakery);
    addRecipes(bakery, kAmbiences, writeLoop);
    addRecipes(bakery, kEffects, writeEffect);
    for (const Call& call : *calls) {
        bakery.add(fileOf("sounds", call.name), [&call](const std::string& path) {
            return writeEffect(path, shout(call), call.manner.loudness);
        });
    }
    return bakery.run();
}

}  // namespace
}  // namespace sancak::sound

int main(int argc, char** argv) {
    return sancak::sound::bakeAll({"sounds", argc, argv});
}
