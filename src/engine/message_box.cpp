#include "engine/message_box.h"

#include <algorithm>
#include <csignal>
#include <string_view>
#include <vector>

#include "engine/label.h"
#include "engine/painter.h"
#include "engine/scene.h"
#include "engine/text_line.h"
#include "engine/window.h"

namespace sancak {
namespace {

// The letters of the game's own windows, at about the size that they have there on a desktop.
constexpr const char* kFont = "arial";
constexpr float kFontSize = 22;
constexpr float kCaptionSize = 24;
constexpr float kWidestText = 560;
constexpr float kPadding = 30;
constexpr float kGapAboveButton = 26;
constexpr Size kSmallestButton{140, 46};
constexpr float kCaptionMargin = 28;

// The game's window: leather within a band of tiles between two gold rims.
constexpr Colour kLeather{74, 43, 32};
constexpr Colour kGold{214, 170, 84};
constexpr Colour kTiles{42, 78, 158};
constexpr float kOuterRim = 2;
constexpr float kBand = 5;
constexpr float kInnerRim = 2;
constexpr float kButtonRim = 2;
constexpr float kFrame = kOuterRim + kBand + kInnerRim;
// Dimmed as the game's buttons are while a finger holds them.
constexpr Colour kHeldFace{17, 79, 42};

// A plain rectangle of its size, in its tint.
class Panel : public Node {
public:
    Panel(Size size, Vec2 position, Colour colour) {
        setSize(size);
        setPosition(position);
        setColour(colour);
    }

protected:
    void draw(Painter& painter, const Transform& place) override {
        painter.draw(painter.gallery().solid(), {{0, 0}, size().at(1, 1)}, place,
                     premultiplied(tint()));
    }
};

// A face with a rim all round it. The face's children lie on it.
Panel* addRimmed(Node* parent, const Rect& area, float rim, Colour rimColour, Colour face) {
    const Vec2 extent = area.high - area.low;
    auto* edge = parent->make<Panel>(Size{extent.x, extent.y}, area.low, rimColour);
    return edge->make<Panel>(Size{extent.x - 2 * rim, extent.y - 2 * rim}, Vec2{rim, rim}, face);
}

bool isFirstByteOfLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Each piece runs up to and with a space or a slash; a piece wider than the box is cut between its
// letters.
std::vector<std::string> wrapped(std::string_view line, const TextStyle& style) {
    const auto fits = [&](const std::string& text) {
        return TextLine(text, style).width() <= kWidestText;
    };
    std::vector<std::string> lines{""};
    const auto breakLine = [&] {
        while (lines.back().ends_with(' ')) lines.back().pop_back();
        lines.emplace_back();
    };
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t stop = line.find_first_of(" /", start);
        const std::size_t end = stop == line.npos ? line.size() : stop + 1;
        const std::string_view piece = line.substr(start, end - start);
        start = end;
        if (fits(lines.back() + std::string(piece))) {
            lines.back() += piece;
            continue;
        }
        if (!lines.back().empty()) breakLine();
        for (std::size_t at = 0; at < piece.size();) {
            std::size_t next = at + 1;
            while (next < piece.size() && !isFirstByteOfLetter(piece[next])) ++next;
            const std::string_view letter = piece.substr(at, next - at);
            if (!lines.back().empty() && !fits(lines.back() + std::string(letter))) breakLine();
            lines.back() += letter;
            at = next;
        }
    }
    return lines;
}

std::string wrappedText(const std::string& text, const TextStyle& style) {
    std::string result;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        for (const std::string& line :
             wrapped(std::string_view(text).substr(start, end - start), style)) {
            result += line + '\n';
        }
        start = end + 1;
    }
    result.pop_back();
    return result;
}

Label* addText(Node* parent, const std::string& text, float fontSize) {
    auto* label = parent->make<Label>(text, kFont, fontSize);
    label->setShadow(kBlack, {1, -1});
    return label;
}

void paint(Window& window, Painter& painter, Scene& scene) {
    window.beginFrame();
    painter.beginFrame();
    scene.paint(painter);
    painter.endFrame();
    window.present();
}

bool isClosingKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    return key.repeat == 0 && (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_ESCAPE);
}

}  // namespace

MessagePanel layOutMessage(const std::string& text, const std::string& button) {
    MessagePanel panel{.scene = std::make_unique<Scene>()};
    Scene& scene = *panel.scene;
    Label* message =
        addText(&scene, wrappedText(text, {.font = kFont, .fontSize = kFontSize}), kFontSize);
    const Size textSize = message->size();
    const float captionWidth = Label(button, kFont, kCaptionSize).size().width;
    const Size buttonSize{std::max(kSmallestButton.width, captionWidth + 2 * kCaptionMargin),
                          kSmallestButton.height};
    const float edge = kFrame + kPadding;
    panel.size = {std::max(textSize.width, buttonSize.width) + 2 * edge,
                  textSize.height + kGapAboveButton + buttonSize.height + 2 * edge};
    scene.setSize(panel.size);

    Panel* band = addRimmed(&scene, {{0, 0}, panel.size.at(1, 1)}, kOuterRim, kGold, kTiles);
    const Vec2 inBand = band->size().at(1, 1);
    addRimmed(band, {{kBand, kBand}, inBand - Vec2{kBand, kBand}}, kInnerRim, kGold, kLeather);
    message->setZ(1);
    message->setAnchor({0, 1});
    message->setPosition({edge, panel.size.height - edge});

    const Vec2 low{(panel.size.width - buttonSize.width) / 2, edge};
    panel.button = {low, low + buttonSize.at(1, 1)};
    panel.buttonFace = addRimmed(&scene, panel.button, kButtonRim, kGold, kMessageButtonFace);
    Label* caption = addText(panel.buttonFace, button, kCaptionSize);
    caption->setOutline(kBlack, 1);
    caption->setPosition(panel.buttonFace->size().centre());
    return panel;
}

void runMessageBox(const std::string& title, const std::string& text, const std::string& button) {
    // The box waits for the player alone, and never sees the requests that SDL makes of signals.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // The pictures of the scene must go before the window that they live in.
    std::unique_ptr<Window> window;
    if (!Window::hasDisplay()) return;
    MessagePanel panel = layOutMessage(text, button);
    window = Window::open(title, panel.size, false);
    if (window == nullptr) return;

    Painter painter(*window, panel.size);
    bool isHeld = false;
    bool isKeyHeld = false;
    const auto onButton = [&](int x, int y) {
        const Vec2 share = window->shareOfPicture({static_cast<float>(x), static_cast<float>(y)});
        return panel.button.contains(panel.size.at(share.x, share.y));
    };
    for (bool isOpen = true; isOpen;) {
        panel.buttonFace->setColour(isHeld ? kHeldFace : kMessageButtonFace);
        paint(*window, painter, *panel.scene);
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) return;
        do {
            const bool isLeft = event.button.button == SDL_BUTTON_LEFT;
            switch (event.type) {
            case SDL_QUIT: isOpen = false; break;
            case SDL_WINDOWEVENT: isOpen = event.window.event != SDL_WINDOWEVENT_CLOSE; break;
            // As the button, a key closes the box once it is let go, and only if it was pressed
            // here: the Return that started the game from a terminal may be let go on the box.
            case SDL_KEYDOWN: isKeyHeld = isClosingKey(event.key); break;
            case SDL_KEYUP:
                isOpen = !(std::exchange(isKeyHeld, false) && isClosingKey(event.key));
                break;
            case SDL_MOUSEBUTTONDOWN:
                isHeld = isLeft && onButton(event.button.x, event.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                isOpen = !(isLeft && std::exchange(isHeld, false) &&
                           onButton(event.button.x, event.button.y));
                break;
            default: break;
            }
        } while (isOpen && SDL_PollEvent(&event) != 0);
    }
}

}  // namespace sancak
