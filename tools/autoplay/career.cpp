/*
 * Plays a whole campaign by itself, choosing battles and spending the gold between them. Career
 * holds the list of battles and how often each was entered; levels, prices and gold live in
 * TheGame and the save. The cycle is regroup, pick, enter, fight, and regroup again, because the
 * list is empty before the first regroup and learns of a victory through the next one.
 * playCampaign fights the battles for real, while fastForwardTo takes the same path and writes the
 * victories down unfought.
 */
#include "autoplay/career.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "autoplay/match.h"
#include "autoplay/stop_signals.h"
#include "core/the_game.h"
#include "engine/log.h"
#include "menu/ability_shop.h"
#include "menu/progress.h"
#include "menu/unit_lines.h"

namespace sancak::autoplay {
namespace {

// Lost attempts and replays for gold share this count. It also makes the campaign end, since a
// battle that has used it up is not offered again.
constexpr int kMostFightsOfABattle = 3;

// What a purchase is worth for its price. Healing and archers must come before anything else, since
// the first age soon asks for both and pays for no more.
constexpr std::array<float, kAbilityCount> kAbilityWorth{0.5f, 2, 1, 1, 1, 0.8f};

// Tells the lines apart by the address of their level counter, not by its value, so the lists must
// name the very counters that the lines point to.
float worthOf(const UnitLine& line) {
    const auto isOneOf = [&](std::initializer_list<const int*> levels) {
        return std::ranges::count(levels, line.level) > 0;
    };
    if (isOneOf({&TheGame::tatarCurrentLevel, &TheGame::serdenCurrentLevel,
                 &TheGame::banditArmoredCurrentLevel, &TheGame::tuscanCurrentLevel})) {
        return 3;
    }
    if (isOneOf({&TheGame::tatarArcherCurrentLevel, &TheGame::serdenArcherCurrentLevel,
                 &TheGame::banditArcherCurrentLevel, &TheGame::ruskoArcherCurrentLevel})) {
        return 2;
    }
    // For the other lines, getting the unit at all is worth twice as much as a further level.
    return *line.level == kNotOwned ? 3 : 1.5f;
}

// The price and the worth serve to rank the wish; whether it can be paid for is decided when buy
// is called.
struct Wish {
    float price;
    float worth;
    std::function<bool()> buy;
};

std::vector<Wish> wishes() {
    std::vector<Wish> list;
    for (const UnitLine& line : unitLines()) {
        const int step = line.nextStep();
        if (line.isEuropean() != TheGame::isEuropean || *line.level >= line.topLevel ||
            !TheGame::isTheNextUpgradeToAchieve(step)) {
            continue;
        }
        // A price of 0 makes the dearness 0 for either policy, so this unlocking comes before
        // whatever has a real price.
        const bool isFirstBow = *line.level == kNotOwned && line.unlockPrice < 1000;
        const auto price = static_cast<float>(TheGame::getCostOfUpgrade(step));
        list.push_back({isFirstBow ? 0 : price, worthOf(line),
                        [step] { return upgradeLineIfPossible(step); }});
    }
    for (const AbilityOffer& offer : abilityOffers()) {
        const auto price = nextLevelPrice(offer.ability);
        if (!price || offer.firstAge > TheGame::lastUnlockedAge) continue;
        // The closure keeps a reference to the offer, so the offers must outlive the list.
        list.push_back({static_cast<float>(*price), kAbilityWorth[indexOf(offer.ability)],
                        [&offer] { return upgradeAbilityIfPossible(offer.ability); }});
    }
    return list;
}

// Buys the best bargains in turn, and saves up when the best is too dear. To a careless player the
// cheapest thing is the best.
void goShopping(Policy policy) {
    // Lower is better. A wish of 300 gold and worth 3 comes to 100 and beats one of 150 gold and
    // worth 1, but a careless player takes the one for 150.
    const auto dearness = [&](const Wish& wish) {
        return policy == Policy::Careless ? wish.price : wish.price / wish.worth;
    };
    // The list is made anew after each purchase, since that changes levels and the steps on offer.
    // The first refusal ends the shopping, even if something cheaper could be bought.
    for (auto list = wishes(); !list.empty(); list = wishes()) {
        if (!std::ranges::min(list, {}, dearness).buy()) return;
    }
}

// Holds a copy of the battle, so an engagement picked earlier can still be played after regroup
// has rebuilt the list.
struct Engagement {
    int age;
    int number;
    Battle battle;

    std::string key() const { return battleKey(age, number); }
};

class Career {
public:
    explicit Career(Policy policy) : policy_(policy) {}

    // Back in the menu: reads the save and spends the gold.
    void regroup() {
        const Ages ages = loadProgress();
        goShopping(policy_);
        // The fight counts are not cleared with the list; they have to last the whole run.
        all_.clear();
        for (int age = 0; age < std::ssize(ages); ++age) {
            for (int number = 0; const Battle& battle : ages[age].battles) {
                all_.push_back({age, number++, battle});
            }
        }
    }

    // The lightest battle left in the earliest age; one that was lost waits for the others.
    std::optional<Engagement> nextBattle() {
        // Compares age first, then earlier fights, then reward. Within an age, a battle lost once
        // with a reward of 100 comes after an unfought one with 300.
        return best(false, [&](const Engagement& e) {
            return std::tuple(e.age, fights_[e.key()], e.battle.reward);
        });
    }

    std::optional<Engagement> richestReplay() {
        // The minus sign turns the search for the smallest into one for the largest reward, across
        // the ages.
        return best(true, [](const Engagement& e) { return -e.battle.reward; });
    }

    // Returns how often the battle was fought before.
    int enter(const Engagement& engagement) {
        chooseBattle(engagement.battle, engagement.age, engagement.number);
        prepareChosenBattle();
        return fights_[engagement.key()]++;
    }

    bool wasLost(const Engagement& engagement) { return fights_[engagement.key()] > 0; }

    std::string battlesLeft() const {
        std::string keys;
        for (const Engagement& engagement : all_) {
            if (isWon(engagement.battle) || !isPlayable(engagement.battle)) continue;
            keys += ' ' + engagement.key();
        }
        return keys;
    }

private:
    // Keeps the battles that are playable, won or not as asked, lack nothing they need and have
    // fights left, then returns the one of lowest rank, or nothing. On a tie the earlier battle in
    // the campaign wins.
    template <typename Rank>
    std::optional<Engagement> best(bool won, Rank rank) {
        std::vector<Engagement> open;
        std::ranges::copy_if(all_, std::back_inserter(open), [&](const Engagement& e) {
            return isPlayable(e.battle) && isWon(e.battle) == won &&
                   firstMissingNeed(e.battle) == Need::Nothing &&
                   fights_[e.key()] < kMostFightsOfABattle;
        });
        if (open.empty()) return std::nullopt;
        return std::ranges::min(open, {}, rank);
    }

    Policy policy_;
    std::vector<Engagement> all_;
    std::map<std::string, int> fights_;
};

}  // namespace

bool playCampaign(Windowless& game, const Options& options) {
    Career career(options.policy);
    const auto play = [&](const Engagement& engagement) {
        // enter runs first, as part of the argument, so the battle is chosen before openBattle
        // looks for its map. The count it returns shifts the seed: with seed 1, the tries of a
        // battle use 1, 2 and 3, so a retry is not the same fight again.
        BattleScene* battle = openBattle(game, options.seed + career.enter(engagement));
        // The outcome is not looked at here. A lost battle is simply still unwon when regroup
        // reads the save.
        if (battle != nullptr) fight(game, *battle, engagement.key(), options);
        // A stopped run spends none of the gold in the save.
        if (isStopping()) return false;
        career.regroup();
        return battle != nullptr;
    };

    career.regroup();
    while (const auto next = career.nextBattle()) {
        // A beaten player earns some more gold before he tries again.
        const auto replay = career.wasLost(*next) ? career.richestReplay() : std::nullopt;
        // The replay comes first, so that its gold is spent before the harder battle is tried
        // again. A map that does not load ends the campaign.
        if ((replay && !play(*replay)) || !play(*next)) return false;
    }
    // Includes battles that ran out of tries or still lack something they need. Each key brings
    // its own leading space, which is why the message has none before it.
    const std::string left = career.battlesLeft();
    if (!left.empty()) logLine("The campaign is stuck at%s", left.c_str());
    return left.empty();
}

// Stops with the wanted battle next in line and the gold already spent, or when no battle is left
// to offer.
void fastForwardTo(const std::string& battleKey, Policy policy) {
    Career career(policy);
    career.regroup();
    for (auto next = career.nextBattle(); next && next->key() != battleKey;
         next = career.nextBattle()) {
        career.enter(*next);
        TheGame::addGold(next->battle.reward);
        // Without the record, nextBattle would go on offering the same battle until its tries were
        // used up.
        TheGame::recordCompletedBattleDB(next->age, next->number);
        career.regroup();
    }
}

}  // namespace sancak::autoplay
