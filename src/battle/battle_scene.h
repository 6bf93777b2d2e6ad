// One running battle: its units, the grids over its map, its script, its camera and its display.
// A step every 0.1 seconds drives the units, and some steps are also a tick, one battle second.
// The operations are grouped by concern, each group named after the file that defines it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/abilities.h"
#include "battle/grid.h"
#include "battle/path_planner.h"
#include "battle/script.h"
#include "battle/unit_kinds.h"
#include "engine/scene.h"
#include "engine/tile_map.h"
#include "units/battlefield.h"
#include "units/ottoman_swordsman.h"

namespace sancak {

class Emitter;
class Label;

inline constexpr float kStepSeconds = 0.1f;
// A tap waits this long to see whether it becomes a double tap.
inline constexpr int kStepsToConfirmTap = 2;
// In the last age everything is drawn smaller and the enemy is far stronger.
inline constexpr int kLastAge = 4;
// The highest `buildingBrightness` that counts as night.
inline constexpr int kBrightestNight = 249;

class BattleScene final : public Scene, public Battlefield {
public:
    using Unit = OttomanSwordsman;
    using NewUnit = std::unique_ptr<Unit>;

    // ---- Life of the scene and of its units (battle_scene.cpp) ----

    // The battle of `TheGame::currentlySelectedBattle`, or the menu when no map can be loaded.
    static std::unique_ptr<Scene> createScene();
    // `theBattleScene` as the scene that it is.
    static BattleScene* current() { return static_cast<BattleScene*>(theBattleScene); }

    ~BattleScene() override;

    bool init();  // in map/
    // Sets `theBattleScene` and starts listening to the peer.
    void becomeTheBattle();

    Unit* addUnit(NewUnit unit) override;
    void removeUnit(Unit* unit, bool removeSprite) override;
    void removeAUnit();
    void removeAllUnits();
    void stopEverybody();

    // ---- The clock (step.cpp, tick.cpp) ----

    void updateTimer(float dt);
    void tick();

    int getAliveEnemyAttackerCount() const;
    int getAliveEnemyMobileAttackerCount() const;
    int getAlivePlayerAttackerCount() const;
    int getAlivePlayerMobileAttackerCount() const;
    int getActiveEnemyProducerCount() const;

    // ---- Victory, defeat and leaving (outcome.cpp) ----

    // A battle ends once; after that both do nothing.
    void completeTheBattle();
    void looseTheBattle();
    void looseBecause(std::string reason);
    bool isDecided() const { return battleWon || battleLost; }
    // The gold that a victory brings: none in a network battle.
    static int victoryReward();
    static void recordAsCompleted();
    void skipToNextScene();
    void restartScene();

    // ---- The map's script (script.cpp) ----

    void runGuideAreas(const Unit& unit);
    void followAreaPoints(Unit& unit);
    void turnNeutralsInsideGuideArea(const GuideArea& area, Team side);
    void runTimedScript();
    void showNextNotification();

    // ---- Production (production.cpp) and factories, which add nothing (factories.cpp) ----

    void produce(Unit& producer);
    void unitProducedUnit(const Unit* producer, Unit* produced);
    // What a producer makes of one product on the player's side of the war; null when nothing.
    static NewUnit newProduct(Product product, Vec2 position);

    // The enemies of a European player.
    static NewUnit newKnightSerdengecti(Vec2 position);
    static NewUnit newTuscanSerdengecti(Vec2 position);
    static NewUnit newBanditFastTatar(Vec2 position);
    static NewUnit newBanditArmoredTatar(Vec2 position);
    static NewUnit newBanditArcherTatarArcher(Vec2 position);
    static NewUnit newRuskoArcherSerdengectiArcher(Vec2 position);
    static NewUnit newBanditHorsemanTatarHorseman(Vec2 position);

    // The player's own soldiers at the levels bought; null for a line that is not owned.
    static NewUnit newFastSwordyForEuropean(Vec2 position);
    static NewUnit newArmoredSwordyForEuropean(Vec2 position);
    static NewUnit newSwordyForEuropean_shifting(Vec2 position);
    static NewUnit newArchyForEuropean(Vec2 position);
    static NewUnit newHorsyForEuropean(Vec2 position);
    static NewUnit newSiegyForEuropean(Vec2 position);
    // The same for whichever side is played.
    static NewUnit newSwordy(Vec2 position);
    static NewUnit newArchy(Vec2 position);
    static NewUnit newHorsy(Vec2 position);
    static NewUnit newSiegy(Vec2 position);

    // ---- Grids, free space and paths (grid.cpp) ----

    static Vec2 mapPositionToGridPosition(Vec2 position);
    static Vec2 mapPositionToTileGridPosition(Vec2 position);
    static Vec2 mapPositionToCellCenterMapPosition(Vec2 position);
    void test() {}

    // Whatever lies off the map counts as blocked.
    bool isBlocked(GridIndex tile) const;
    void freeTileAt(Vec2 position) override;
    GridIndex clampToCells(GridIndex cell) const;
    const Cell& cellNearest(Vec2 point) const;
    CellRange cellsAround(Vec2 point, float radius) const;
    // Calls `visit` with the units of each cell near the point that may hold one of `sides`.
    template <typename Visit>
    void scanCells(Vec2 point, float radius, Sides sides, Visit visit) const;

    void rebuildCells();
    void unregisterUnitFromCell(const Unit* unit, int cellX, int cellY);
    // Once a unit is listed in the cells, its side must change through this.
    void changeSide(Unit& unit, Team side);
    void arrangeAllZOrders();

    bool isLocationOccupiedByAUnit(Vec2 point, Unit*& occupant, const Unit* self) const;
    // The unit's own place when there is no free one.
    Vec2 findClosestEmptySpaceForUnit(const Unit* unit) const;
    void moveOneIdleForSpace();
    // At least `count` points; those that find no room are the point itself.
    std::vector<Vec2> findEmptyLocationsAroundPoint(Vec2 point, float spacing, int count) const;
    Vec2 giveNextStepByPathPlanning(Vec2 from, Vec2 to) override;

    // ---- Targeting (targeting.cpp) ----

    static constexpr int kAnyAttackers = 999;

    static bool isEnemyOf(const Unit* a, const Unit* b) {
        return (foesOf(a->team) & sideBit(b->team)) != 0;
    }
    // In a network battle the other device chooses the targets of the other army.
    static bool choosesItsTargetsHere(const Unit& unit);
    void unitAttackClosestEnemyAtAutoRange(Unit* unit, bool skipCurrentTarget = false,
                                           int maxAttackers = kAnyAttackers);
    void unitAttackClosestTargetOfSeenFriends(Unit* unit);
    void unitAttackClosestEnemyAtMap(Unit* unit);
    void unitsAttackClosestEnemiesAtMap(std::span<Unit* const> raiders);
    void unitRun(Unit* unit) override;
    // Null when the map has none.
    const Vec2* closestEscapePoint(Vec2 from) const;

    // ---- Area effects (area_effects.cpp) and projectiles (projectiles.cpp) ----

    void damageArea(Vec2 point, float radius, DamageType type, float amount, int maxCount,
                    bool sideFilter, Team side) override;
    void blastArea(Vec2 point, float radius) override;
    void healArea(Vec2 point, float radius, float fraction, bool enemiesToo, bool immobileToo);
    void alertArea(Vec2 point, float radius) override;

    void registerArrow(Vec2 from, Vec2 to, Unit* target, float damage, ArrowKind kind) override;
    void registerStone(Vec2 from, Vec2 to, Unit* target, float damage) override;
    void registerCannonBall(Vec2 from, Vec2 to, Unit* target, float damage) override;

    // ---- Selection (selection.cpp) and the player's orders (orders.cpp) ----

    void selectUnit(Unit* unit);
    void deselectUnit(Unit* unit);
    void deselectAllUnits();
    int getCurrentlySelectedUnitCount() const;
    bool isAllMobileAttackersSelected() const;
    bool isAllSelectedWithType(UnitType type) const;
    void selectAllUnitsAtScreenWithDescription(std::string_view description);
    void selectAllUnitsAtScreenWithType(UnitType type);
    void selectAllUnitsWithType(UnitType type);
    void selectAllMobileAttackers();
    void selectionChanged();
    // The answer of a soldier who is picked. False for those who have none.
    bool answerSelection(const Unit& unit);

    void setAllSelectedAttackersTarget(Unit* target, bool ordered);
    void moveAllSelectedMobilesToMapLocation(Vec2 point, bool ordered);
    void stopAllSelectedMobiles(bool guard);
    void setAllProducersRallyPoint(Vec2 point);
    void sendUnitAttackOrder(const Unit* attacker, const Unit* target, bool ordered);
    // What an order does to one unit, whichever player gave it.
    static void walkOff(Unit& unit, Vec2 place);
    static void halt(Unit& unit);
    static void standDown(Unit& unit);

    // ---- The peer's orders (peer_orders.cpp): noted on the units, carried out by the step ----

    void readPeerOrders();
    void unitMoveOrderCame(int id, int x, int y);
    void unitAttackOrderCame(int attackerId, int targetId, int flag);
    void unitDieOrderCame(int id);
    void unitGuardOrderCame(int id, int x, int y);
    void unitChargeOrderCame(int id);
    void unitHealOrderCame(int id);
    void unitDefenceBoostOrderCame(int id);
    void unitAttackBoostOrderCame(int id);
    void unitResurrectOrderCame(int id);
    void unitConvertOrderCame(int id);
    void applyPeerResurrections();
    void applyPeerOrder(Unit& unit);

    // ---- Abilities (abilities.cpp) ----

    // Owned, allowed on this map and not cooling down.
    bool canCast(Ability ability) const;
    void castAbility(Ability ability, Vec2 point);
    int cooldownOf(Ability ability) const { return abilityCooldowns[cooldownIndexOf(ability)]; }
    Label*& cooldownLabelOf(Ability ability) { return cooldownLabels[cooldownIndexOf(ability)]; }
    Sprite*& iconOf(Ability ability);
    void coolAbilitiesDown();

    // ---- Touch and buttons (display/) ----

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void singleTap(const Touch& touch);
    void doubleTap(const Touch& touch);
    void singleTapConfirmed(Vec2 screenPoint);
    bool touchesUnit(const Unit* unit, Vec2 screenPoint) const;

    // ---- Camera (display/) ----

    void lookAtTheMapPoint(Vec2 point, bool animated);
    void lookAtSelected();
    // Moves the map by this much on the screen, as far as its edges allow.
    void pan(Vec2 offset);
    void zoom(float factor);
    void dontLookOutsideTheMap() { pan({}); }
    void getCameraInside() {}
    void arrangeParticleGenerators();
    void hideDetails();
    void showDetails();
    bool isAtScreen(Vec2 point) const override;
    bool isAtScreen(const Unit* unit) const { return isAtScreen(unit->position()); }

    // ---- Heads-up display, windows and notifications (display/) ----

    // The loader calls these three in turn: before the units, after them, and last of all.
    void buildMarkers();
    void buildDisplay();
    void beginBattle();

    void updateArmyStatistics();
    void updateHudButtons();
    void bringOnPauserMessage(const std::string& text, bool noPause);
    void bringOnPauserMessageWithImage(const std::string& text, const std::string& imageKey);
    void dismissThePauserMessage();
    void bringOnTheCloseMessage();
    void dismissTheCloseMessage();
    void showNotification(const std::string& text);
    void showNotificationWithImage(const std::string& text, const std::string& imageKey);
    void appendNotification(const std::string& text, const std::string& imageKey);

    // ---- Voices (display/) ----

    void saySelect(UnitType type, bool unused = false);
    void sayMove(UnitType type, bool unused = false);
    void sayAttack(UnitType type, bool unused = false);
    void sayHirr();
    void sayKaching();
    void sayKaching2();
    void sayBoo();
    void saySteathe();
    void sayKaboom() override;

    // ==== What the battle holds. The loader fills it, and every node belongs to its parent. ====

    // The armies. A unit's object lives as long as the scene, whichever list it has left.
    int nextUnitId = 1;
    std::vector<Unit*> units;      // in order of arrival, which decides who strikes first
    std::vector<Unit*> props;      // trees, which are never stepped
    std::vector<Unit*> deadUnits;  // until their bodies have faded

    // The ground. Moving and scaling the map node is the camera.
    TileMap* mapNode = nullptr;
    std::array<std::array<Cell, kMaxCells>, kMaxCells> cells;
    int cellCountX = 0;
    int cellCountY = 0;
    TileTable blockedTiles{};
    int tileCountX = 0;
    int tileCountY = 0;
    std::unordered_map<int, Vec2> pathCache;  // by start and goal tile, for the whole battle
    Vec2 basePoint;

    // The map's rules.
    float damageFactor = 1;
    float speedFactor = 1;
    float autoAttackFactor = 1;
    float rangeFactor = 1;
    int crazyX = 4;   // copies of each enemy soldier in crazy mode
    int crazyHD = 2;  // strength of the enemy's buildings in crazy mode
    bool retreatOn = false;
    float retreatRate = 1;  // the enemy runs when it has fewer attackers than this to each of ours
    int winTime = -1;
    bool winIfAllDie = false;
    bool looseIfAllDie = false;
    bool disableConvert = false;
    bool chargeAllies = false;
    bool powersReloadFast = false;
    bool enemyArrowsHaveFire = false;

    // The map's script.
    std::vector<GuideArea> guideAreas;
    std::vector<Vec2> escapePoints;
    std::vector<WindowMessage> windowMessages;
    std::vector<TimedNotification> timedNotifications;
    std::deque<InGameNotification> notificationQueue;

    // How the battle stands.
    float elapsedTime = 0;
    std::int64_t stepCount = 0;
    int tickCount = 0;
    bool battleWon = false;
    bool battleLost = false;
    std::string loseReason;
    std::int64_t goldBeforeReward = 0;
    bool skipRequestedByPeer = false;
    bool leavingScene = false;
    static inline int europeanSwordyCount = 0;

    // Living units, recounted every battle second.
    int winIfAllDieCount = 0;
    int looseIfAllDieCount = 0;
    int engagedAttackerCount = 0;
    int playerSwordyCount = 0;
    int playerArcherCount = 0;
    int playerHorseCount = 0;
    int playerSiegeCount = 0;
    int gallopingHorseCount = 0;

    // Abilities: the cooldowns and their labels by `cooldownIndexOf`, the rest by `indexOf`.
    std::array<int, kAbilityCount> abilityCooldowns{};
    std::array<Label*, kAbilityCount> cooldownLabels{};
    std::array<bool, kAbilityCount> castActive{};
    std::array<Sprite*, kAbilityCount> castAreas{};

    // Weather and light.
    int buildingBrightness = 255;
    float wind = 0;
    bool snowOn = false;
    float snowRate = 1;
    float snowSize = 1;
    bool rainOn = false;
    float rainRate = 1;
    float rainSize = 1;
    std::array<Emitter*, 32> snowEmitters{};
    std::array<Emitter*, 32> rainEmitters{};
    std::vector<Sprite*> cloudShadows;

    // The camera's limits.
    float zoomReferenceWidth = 2000;
    float baseZoom = 1;
    float minZoom = 1;
    float maxZoom = 1;

    // Fingers, in screen points.
    Touch lastTouch{};
    bool finger0Down = false;
    bool finger1Down = false;
    Vec2 finger0Location{-500, -500};
    Vec2 finger1Location{-500, -500};
    float dragDistance = 0;
    bool pendingTap = false;  // it may still become a double tap
    Vec2 tapLocation{-500, -500};
    std::int64_t tapStep = -100;
    bool areaSelectionActive = false;
    float areaRadius = 250;

    // What the last tap on the map hit, or came close to.
    static constexpr float kNobodyNear = 20000;
    Unit* touchedEnemyMobile = nullptr;
    Unit* touchedEnemyOther = nullptr;
    Unit* touchedEnemyAttackerImmobile = nullptr;
    Unit* touchedOwnMobile = nullptr;
    Unit* touchedOwnImmobile = nullptr;
    Unit* touchedBarrel = nullptr;
    Unit* closestEnemy = nullptr;
    float closestEnemyDistance = kNobodyNear;
    Unit* closestOwn = nullptr;
    float closestOwnDistance = kNobodyNear;

    // Markers on the map.
    Unit* orderedTarget = nullptr;  // the attack pointer follows it
    Sprite* attackPointer = nullptr;
    Sprite* movePointer = nullptr;
    Sprite* areaSelectionCircle = nullptr;

    // The heads-up display.
    static constexpr std::size_t kHiddenSlot = 7;
    static constexpr std::size_t kDeploySlot = 8;
    Layer* hudLayer = nullptr;
    std::array<Vec2, 9> hudSlots{};
    Sprite* pauseButton = nullptr;
    Sprite* heroPortrait = nullptr;
    Sprite* clockIcon = nullptr;
    Label* clockLabel = nullptr;
    Sprite* armourIcon = nullptr;
    Sprite* leatherArmourIcon = nullptr;
    Sprite* bowIcon = nullptr;
    Sprite* yataganIcon = nullptr;
    Sprite* chargeIcon = nullptr;
    Sprite* healIcon = nullptr;
    Sprite* defenceBoostIcon = nullptr;
    Sprite* attackBoostIcon = nullptr;
    Sprite* resurrectIcon = nullptr;
    Sprite* convertIcon = nullptr;
    Sprite* areaSelectionButton = nullptr;
    Sprite* stopButton = nullptr;
    Sprite* deployButton = nullptr;
    Sprite* allSoldiersButton = nullptr;
    Sprite* swordyButton = nullptr;
    Sprite* archerButton = nullptr;
    Sprite* horseButton = nullptr;
    Sprite* siegeButton = nullptr;
    Label* swordyCountLabel = nullptr;
    Label* archerCountLabel = nullptr;
    Label* horseCountLabel = nullptr;
    Label* siegeCountLabel = nullptr;

    // The message window. No battle second passes while it is up.
    bool pausingWindowUp = false;
    Sprite* pausingWindow = nullptr;
    Label* pausingWindowLabel = nullptr;
    Sprite* pausingWindowOkButton = nullptr;

    // The pause menu.
    bool closeWindowUp = false;
    Sprite* closeWindow = nullptr;
    Sprite* continueButton = nullptr;
    Sprite* exitButton = nullptr;
    Sprite* restartButton = nullptr;
    Sprite* musicToggle = nullptr;
    Sprite* speechToggle = nullptr;
    Sprite* bloodToggle = nullptr;
    Sprite* paceButton = nullptr;
    Sprite* detailsToggle = nullptr;

    // The notification banner.
    bool notificationShowing = false;
    Sprite* notificationFrame = nullptr;
    Label* notificationLabel = nullptr;

private:
    // False when the battle is being left already.
    bool beginLeaving();
    void stopBeingTheBattle();

    std::vector<NewUnit> roster_;  // owns every unit that was ever added
    PathPlanner pathPlanner_;
};

template <typename Visit>
void BattleScene::scanCells(Vec2 point, float radius, Sides sides, Visit visit) const {
    const CellRange range = cellsAround(point, radius);
    for (int x = range.first.x; x <= range.last.x; ++x) {
        for (int y = range.first.y; y <= range.last.y; ++y) {
            if (cells[x][y].sides & sides) visit(cells[x][y].units);
        }
    }
}

}  // namespace sancak
