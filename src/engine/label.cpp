#include "engine/label.h"

#include <algorithm>

#include "engine/text_line.h"

namespace sancak {
namespace {

// In font sizes. Fixed, since layouts scale labels by their height and fonts differ widely in the
// room that they ask for. Arabic reaches higher and lower than the other scripts.
struct LineMetrics {
    float height;
    float ascent;
};
constexpr LineMetrics kUsualLine{1.2f, 0.94f};
constexpr LineMetrics kArabicLine{1.4f, 0.98f};

// By the greater part, so that one foreign name does not turn a whole story round.
bool isRightToLeft(const std::vector<std::unique_ptr<TextLine>>& lines) {
    float lead = 0;
    for (const auto& line : lines) {
        if (line->hasLetters()) lead += line->isRightToLeft() ? line->width() : -line->width();
    }
    return lead > 0;
}

LineMetrics metricsOf(const std::vector<std::unique_ptr<TextLine>>& lines) {
    return isRightToLeft(lines) ? kArabicLine : kUsualLine;
}

}  // namespace

Label::Label(std::string_view text, std::string_view font, float fontSize)
    : text_(text), style_{.font = std::string(font), .fontSize = fontSize} {
    setAnchor({0.5f, 0.5f});
}

Label::~Label() = default;

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    lines_.clear();
}

void Label::setTextColour(Colour colour) {
    style_.letters = colour;
    lines_.clear();
}

void Label::setOutline(Colour colour, float width) {
    style_.outline = colour;
    style_.outlineWidth = width;
    lines_.clear();
}

void Label::setShadow(Colour colour, Vec2 offset) {
    style_.shadow = colour;
    style_.shadowOffset = offset;
    lines_.clear();
}

void Label::setGlow(Colour colour) {
    style_.glow = colour;
    lines_.clear();
}

Size Label::size() const {
    layOut();
    return textSize_;
}

void Label::layOut() const {
    if (!lines_.empty()) return;
    // Never of no width: layouts divide by it.
    textSize_.width = 1;
    for (std::size_t start = 0; start <= text_.size();) {
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        std::string_view line = std::string_view(text_).substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines_.push_back(std::make_unique<TextLine>(line, style_));
        textSize_.width = std::max(textSize_.width, lines_.back()->width());
        start = end + 1;
    }
    textSize_.height = lines_.size() * metricsOf(lines_).height * style_.fontSize;
}

float Label::alignmentShare() const {
    if (align_ == Align::Centre) return 0.5f;
    return (align_ == Align::Right) != isRightToLeft(lines_) ? 1 : 0;
}

void Label::draw(Painter& painter, const Transform& place) {
    layOut();
    const LineMetrics metrics = metricsOf(lines_);
    const float share = alignmentShare();
    float baseline = textSize_.height - metrics.ascent * style_.fontSize;
    for (const auto& line : lines_) {
        const Vec2 start{(textSize_.width - line->width()) * share, baseline};
        line->draw(painter, place * Transform{.origin = start}, style_, tint());
        baseline -= metrics.height * style_.fontSize;
    }
}

}  // namespace sancak
