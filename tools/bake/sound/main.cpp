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

// Music lies well below the voices, and what plays most often is softest.
constexpr Piece kPieces[]{
    {"dorvikmenu2", "morning_at_sogut", -25}, {"dorvikmenu3", "caravan_road", -25},
    {"dorvikaction1", "first_arrows", -25},   {"dorvikaction2", "the_breach", -24.5},
    {"cihadezani", "banners_forward", -24},
};

constexpr Recipe<Stereo> kAmbiences[]{
    {"rain", rain, -32}, {"birds", birds, -33}, {"night", night, -36}};

constexpr Recipe<Wave> kEffects[]{
    {"sword1", swordClash, -22},
    {"sword2", swordParry, -22},
    {"sword3", swordGlance, -22},
    {"sword4", swordOnShield, -22},
    {"sword5", swordClash, -22},
    {"sword6", swordParry, -22},
    {"steathe", swordDrawn, -21},
    {"coin", coinDropped, -25},
    {"coin2", coinsPoured, -21},
    {"arrowfire1", bowShot, -25},
    {"arrowfire2", bowShot, -25},
    {"arrowfire3", bowShot, -25},
    {"catapultfire", catapultShot, -20},
    {"catapulthit", stoneImpact, -19},
    {"cannonfire", cannonShot, -16},
    {"top", explosion, -15},
    {"gallop1", riderSetsOff, -24},
    {"gallop2", riderDashesOff, -24},
    {"gallopall", troopSetsOff, -21},
    {"horsesingleloop", riderGallops, -27},
    {"horsegalloploop", troopGallops, -24},
    {"horse1", longNeigh, -19},
    {"horse2", shortNeigh, -19},
    {"boo", drumTap, -22},
    {"enterbattle", warHorn, -17},
    {"river", river, -29},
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
