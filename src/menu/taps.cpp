// Who gets a tap: the tests run in a fixed order and the first hit wins. A screen that is put away
// lies below the view and cannot be hit, but a hidden button on the screen in front can.

#include <algorithm>

#include "engine/engine.h"
#include "menu/advertising.h"
#include "menu/campaign.h"
#include "menu/menu_scene.h"

namespace sancak {
namespace {

bool hits(const Touch& touch, const Sprite* sprite) {
    return TheGame::touchesSprite(touch, sprite);
}

bool hitsShown(const Touch& touch, const Sprite* sprite) {
    return sprite->isVisible() && hits(touch, sprite);
}

}  // namespace

void MenuScene::singleTap(const Touch& touch) {
    if (hits(touch, quitButton)) return engine().quit();
    if (isLeavingScene) return;
    for (const auto tap : {&MenuScene::tapMessageWindow, &MenuScene::tapAboveDialogs,
                           &MenuScene::tapAbilities, &MenuScene::tapTopBar, &MenuScene::tapOverview,
                           &MenuScene::tapCampaign, &MenuScene::tapArmy, &MenuScene::tapLobby}) {
        if ((this->*tap)(touch)) return;
    }
}

// The window holds the menu, or pauses the engine, until one of its buttons puts it away, so it
// takes every tap.
bool MenuScene::tapMessageWindow(const Touch& touch) {
    if (!isMessageWindowShown) return false;
    const bool isAgreed = hits(touch, messageWindowOkButton);
    if (isAgreed && isGoldVideoQuestionShown) advertising().showVideo(kGoldVideoZone);
    if (isAgreed || hits(touch, messageWindowCloseButton)) {
        putAwayTheMessageWindow();
        sayTap();
    }
    return true;
}

bool MenuScene::tapAboveDialogs(const Touch& touch) {
    if (hits(touch, playButton)) {
        showScreen(fightLayer, playButton);
    } else if (hits(touch, pvpButton)) {
        showScreen(networkLayer, pvpButton);
        updateNetworkPlayerButtons();
    } else if (hitsShown(touch, crazyHead)) {
        toggleCrazyMode();
    } else if (hits(touch, ottomanHero)) {
        takeSide(false);
    } else if (hits(touch, europeanHero)) {
        takeSide(true);
    } else {
        return false;
    }
    sayTap();
    return true;
}

bool MenuScene::tapAbilities(const Touch& touch) {
    const auto find = [&](Sprite* AbilityView::*part) -> const Ability* {
        const auto found = std::ranges::find_if(kAllAbilities, [&](Ability ability) {
            return hits(touch, abilityViews[indexOf(ability)].*part);
        });
        return found != kAllAbilities.end() ? &*found : nullptr;
    };

    if (const Ability* bought = find(&AbilityView::upgradeButton)) {
        buyAbility(*bought);
        return true;
    }
    if (const Ability* opened = find(&AbilityView::icon)) {
        putAwayAllDialogs();
        bringOnDialog(*opened);
    } else if (const Ability* closed = find(&AbilityView::closeButton)) {
        putAwayDialog(*closed);
    } else {
        return false;
    }
    sayTap();
    return true;
}

bool MenuScene::tapTopBar(const Touch& touch) {
    if (hits(touch, nameButton)) {
        openNameField();
    } else if (hits(touch, settingsButton)) {
        showScreen(nullptr, settingsButton);
    } else if (hits(touch, creditsButton)) {
        showCredits();
    } else if (hits(touch, beylikButton)) {
        showScreen(beylikLayer, beylikButton);
    } else if (hits(touch, overviewButton)) {
        showOverview();
    } else {
        return false;
    }
    sayTap();
    return true;
}

bool MenuScene::tapOverview(const Touch& touch) {
    // The flags stand in front of the commander, and he hides whatever lies behind him.
    const auto flag =
        std::ranges::find_if(flags, [&](const auto& entry) { return hits(touch, entry.second); });
    if (flag != flags.end()) {
        switchLanguage(flag->first);
    } else if (hits(touch, heroSprite)) {
        return true;
    } else if (hits(touch, shareIcon)) {
        shareTheGame();
    } else if (hits(touch, watchIcon)) {
        watchVideo();
    } else if (hits(touch, rateIcon)) {
        rateTheGame();
    } else {
        return false;
    }
    return true;
}

bool MenuScene::tapCampaign(const Touch& touch) {
    if (hits(touch, goButton)) {
        goToBattle();
    } else if (hits(touch, nextAgeButton)) {
        const bool isHeldBack = TheGame::isMultiplayer && TheGame::currentAge >= kLastNetworkAge;
        turnToAge(TheGame::currentAge + (isHeldBack ? 0 : 1));
    } else if (hits(touch, previousAgeButton)) {
        removeNotificationFromSprite(previousAgeButton);
        turnToAge(TheGame::currentAge - 1);
    } else if (hits(touch, fightMapSprite)) {
        pickBattle(touch.location);
    } else {
        return false;
    }
    return true;
}

bool MenuScene::tapArmy(const Touch& touch) {
    if (hitsShown(touch, upgradeButton)) {
        buyPickedTile();
        return true;
    }
    // The other side's tiles lie far below the view. Of two tiles that overlap, the later stays.
    for (const auto& [id, tile] : tiles) {
        if (hits(touch, tile)) pickTile(id);
    }
    return false;
}

bool MenuScene::tapLobby(const Touch& touch) {
    for (const NetworkPlayer& player : TheGame::networkPlayers) {
        if (hits(touch, player.button)) askToPlay(player);
    }
    return false;
}

}  // namespace sancak
