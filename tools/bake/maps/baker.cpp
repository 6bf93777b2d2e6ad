/*
 * Runs the steps that turn a plan into TMX text, with one Draft passed from step to step to
 * collect objects, script and layers. Faults gather in the plan itself and are looked at three
 * times: before the Draft is built, after the muster is checked and after the script is written.
 * Once one is found, the result carries the faults and no map.
 */
#include "bake/maps/baker.h"

#include "bake/maps/draft.h"
#include "bake/maps/tmx.h"

namespace sancak::maps {
namespace {

// The line of the age that a plan named like "a2b14" belongs to.
const Line* ageOf(const Plan& plan, const Plan& ages) {
    for (const Line* age : ages.all("age")) {
        // The closing b keeps age 1 from claiming a plan such as a12b3.
        if (plan.name.starts_with('a' + written(age->numbers[0]) + 'b')) return age;
    }
    return nullptr;
}

Strength strengthOf(const Plan& plan, const Line* age) {
    Strength strength;
    if (const Line* own = plan.first("strength")) strength = {own->numbers[0], own->numbers[1]};
    // The age multiplies the plan's own numbers: 1.5 for blows under an age of 2 makes 3.
    if (age != nullptr) {
        strength.blows *= age->numbers[1];
        strength.stamina *= age->numbers[2];
    }
    return strength;
}

const Line* duelOf(const Plan& plan, const Line* age) {
    if (const Line* own = plan.first("duel")) return own;
    return age != nullptr && !age->troops.empty() ? age : nullptr;
}

}  // namespace

BakedMap bakeMap(Plan plan, const Plan& ages) {
    if (plan.faults.empty() && (plan.first("map") == nullptr || plan.army() == nullptr)) {
        plan.refuse({.number = 1}, "a plan needs a \"map\" line and soldiers for the player");
    }
    // Draft's constructor dereferences the army, so it must not see a refused plan.
    if (!plan.faults.empty()) return {.faults = plan.faults};

    Draft draft(std::move(plan));
    const Line* age = ageOf(draft.plan, ages);
    draft.requireReach(*draft.plan.army(), draft.muster);
    if (!draft.plan.faults.empty()) return {.faults = draft.plan.faults};

    raiseWalls(draft);
    buildSettlements(draft);
    deployArmies(draft, strengthOf(draft.plan, age));
    for (const Line* line : draft.plan.all("veterans")) sendVeterans(draft, *line);
    placeBase(draft);
    if (const Line* duel = duelOf(draft.plan, age)) deployDuel(draft, *duel);
    fillTowns(draft);
    writeScript(draft);
    if (!draft.plan.faults.empty()) return {.faults = draft.plan.faults};

    plantScenery(draft);
    paintLayers(draft);
    return {.tmx = tmxOf(draft)};
}

}  // namespace sancak::maps
