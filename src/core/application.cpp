/*
 * Opens the view, starts the first scene and carries the game through being sent to the background
 * and back. launch() prepares language, view and texts before the scene is made, and fails if the
 * view cannot be opened. holdSave() is a separate question for the caller: false means the save
 * folder is held by another copy and the player has been told.
 */
#include "core/application.h"

#include "core/intro_scenes.h"
#include "core/the_game.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"

namespace sancak {
namespace {

constexpr Size kDesktopSize{1280, 720};
constexpr float kDesktopZoom = 0.8f;

}  // namespace

SurfaceFormat GameApplication::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::prepare() {
    TheGame::determineLanguageAndFont();
    if (!engine().hasView()) {
        TheGame::isWindows = true;
        if (!engine().openView("Sancak", kDesktopSize, kDesktopZoom)) return false;
    }
    // Read after the view is there, whether it existed already or was opened above.
    TheGame::screenSize = engine().visibleSize();
    TheGame::initializeTextElements();
    return true;
}

bool GameApplication::holdSave() {
    const SaveHold hold = holdSaveFolder();
    if (hold) return true;
    const std::string& folder = hold.folder;
    logLine("sancak: another game has the save in %s open; start this one with --save-dir DIR to "
            "keep its progress elsewhere",
            folder.c_str());
    // In English, as the log and the options are: the box comes before the game's texts and
    // language.
    engine().showMessage("Sancak",
                         "Another copy of Sancak has this save open:\n" + folder +
                             "\n\nTo play this copy beside it, start it\nwith --save-dir DIR: it "
                             "then keeps\nits progress in the folder DIR.",
                         "OK");
    return false;
}

bool GameApplication::launch() {
    if (!prepare()) return false;
    engine().replaceScene(CompanyLogoScene::createScene());
    return true;
}

void GameApplication::enterBackground() {
    // Remembered before pausing, because afterwards isPaused() could no longer tell a battle that
    // was already paused from one that was running.
    wasPaused_ = engine().isPaused();
    engine().pause();
    audio().pauseMusic();
    audio().stopEffects();
}

void GameApplication::enterForeground() {
    // A battle must not go on behind its pause menu.
    if (!wasPaused_) engine().resume();
    audio().resumeMusic();
}

}  // namespace sancak
