/*
 * Turns durations, goals and callbacks into steps that are advanced frame by frame until they
 * report that they have finished. The frame's seconds travel through advance by reference: a step
 * takes what it needs and leaves the rest, which a sequence hands to its next step within the same
 * frame. Timed steps read the node when they first run, not when they are made, so they start from
 * wherever earlier steps left it. Rewinding makes a step ready to run again, which repetition
 * relies on.
 */
#include "engine/action.h"

#include <algorithm>

#include "engine/sprite.h"

namespace sancak {
namespace {

// Sums of frame times fall a hair short of the durations that they are meant to reach.
constexpr float kHair = 1e-5f;

// A step of a fixed duration.
class Timed : public Step {
public:
    // The comparison is false for NaN too, so that also becomes 0.
    explicit Timed(float duration) : duration_(duration > 0 ? duration : 0) {}

    // With 0.05 seconds left and a frame of 0.1, this shows the end state, leaves 0.05 in
    // `seconds` and returns true. While unfinished it takes the whole frame and leaves 0.
    bool advance(const Actor& actor, float& seconds) final {
        if (!std::exchange(begun_, true)) begin(actor.node);
        const float left = duration_ - elapsed_;
        const bool finished = seconds + kHair >= left;
        elapsed_ += seconds;
        // Finishing by a hair's grace makes the difference slightly negative, and no step may hand
        // on negative time.
        seconds = finished ? std::max(seconds - left, 0.0f) : 0;
        // The end is passed as exactly 1, which subclasses test for with ==. A duration of 0 has
        // nothing left and counts as finished, so it does not reach the division.
        show(actor.node, finished ? 1 : elapsed_ / duration_);
        return finished;
    }

    // Clearing begun_ makes the next advance call begin again, so a repeated turn or offset goes
    // on from where the last round ended.
    void rewind() final {
        begun_ = false;
        elapsed_ = 0;
    }

protected:
    virtual void begin(Node& /*node*/) {}
    virtual void show(Node& /*node*/, float /*progress*/) {}

private:
    float duration_;
    float elapsed_ = 0;
    bool begun_ = false;
};

struct Route {
    Vec2 goal;
    bool isOffset = false;
    float height = 0;
    int jumps = 0;
};

class Move final : public Timed {
public:
    Move(float seconds, Route route, Ease ease) : Timed(seconds), route_(route), ease_(ease) {}

private:
    // An offset becomes a fixed end point only here, once the starting position is known.
    void begin(Node& node) override {
        start_ = last_ = node.position();
        end_ = route_.isOffset ? start_ + route_.goal : route_.goal;
    }

    void show(Node& node, float progress) override {
        // Whatever else has moved the node carries the whole route along.
        const Vec2 pushed = node.position() - last_;
        // If something else shifted the node by 5 since the last frame, start and end shift by 5
        // as well, so two moves on one node add up instead of overwriting each other.
        start_ += pushed;
        end_ += pushed;
        // The last step skips the curve, so rounding in it cannot leave the node beside its goal.
        last_ = progress == 1 ? end_ : pointAt(ease_(progress));
        node.setPosition(last_);
    }

    // Adds a parabola for each jump to the straight line. With 2 jumps of height 30, a quarter of
    // the way gives an arc of 0.5 and a lift of 30; halfway the arc is 0 again and the node
    // touches the line.
    Vec2 pointAt(float way) const {
        const Vec2 ground = start_ + (end_ - start_) * way;
        if (route_.jumps == 0) return ground;
        const float arc = std::fmod(way * route_.jumps, 1.0f);
        return ground + Vec2{0, route_.height * 4 * arc * (1 - arc)};
    }

    Route route_;
    Ease ease_;
    Vec2 start_;
    Vec2 end_;
    // Where this move itself last put the node; any difference from it is a push from elsewhere.
    Vec2 last_;
};

class Scale final : public Timed {
public:
    Scale(float seconds, Vec2 goal, Ease ease) : Timed(seconds), goal_(goal), ease_(ease) {}

private:
    void begin(Node& node) override { start_ = {node.scaleX(), node.scaleY()}; }

    void show(Node& node, float progress) override {
        // Unlike a move, this ignores changes made by others meanwhile: the scale is worked out
        // from its own start and set outright.
        const Vec2 scale = progress == 1 ? goal_ : start_ + (goal_ - start_) * ease_(progress);
        node.setScale(scale.x, scale.y);
    }

    Vec2 goal_;
    Ease ease_;
    Vec2 start_;
};

class Rotate final : public Timed {
public:
    Rotate(float seconds, float degrees, Ease ease)
        : Timed(seconds), degrees_(degrees), ease_(ease) {}

private:
    void begin(Node& node) override { start_ = node.rotation(); }

    void show(Node& node, float progress) override {
        node.setRotation(start_ + degrees_ * (progress == 1 ? 1 : ease_(progress)));
    }

    float degrees_;
    Ease ease_;
    float start_ = 0;
};

class Animation final : public Timed {
public:
    Animation(const Frames& frames, float delay) : Timed(frames.size() * delay), frames_(frames) {}
    // The base is initialised first, so the size is read before the list is moved away.
    Animation(Frames&& frames, float delay)
        : Timed(frames.size() * delay), kept_(std::move(frames)), frames_(kept_) {}

private:
    // Wraps round to the largest value, which no frame's index reaches, so the first frame of a
    // run is set without fail.
    static constexpr std::size_t kNone = -1;

    void begin(Node& node) override {
        // The cast is made once and its result survives a rewind. On a node that is no sprite it
        // stays null, and the animation merely takes up its time.
        if (sprite_ == nullptr) sprite_ = dynamic_cast<Sprite*>(&node);
        shown_ = kNone;
    }

    void show(Node& /*node*/, float progress) override {
        if (sprite_ == nullptr || frames_.empty()) return;
        // Of 4 frames, a progress of 0.5 gives frame 2, and the hair keeps a sum just below 0.5
        // from showing frame 1 for longer. A progress of 1 gives 4, which is cut back to 3.
        const auto due = static_cast<std::size_t>((progress + kHair) * frames_.size());
        const std::size_t index = std::min(due, frames_.size() - 1);
        if (std::exchange(shown_, index) != index) sprite_->setFrame(frames_[index]);
    }

    // Must be declared before frames_, which may refer to it. That reference also means that an
    // Animation must not be copied or moved.
    Frames kept_;
    const Frames& frames_;
    Sprite* sprite_ = nullptr;
    std::size_t shown_ = kNone;
};

// A step that is nothing but a function; true from it means finished.
template <class Function>
Action stepOf(Function function) {
    // Keeps no progress of its own, so there is nothing to rewind; state held by the function
    // itself carries over into the next round.
    struct Plain final : Step {
        explicit Plain(Function given) : function(std::move(given)) {}
        bool advance(const Actor& actor, float& seconds) override {
            return function(actor.node, seconds);
        }
        void rewind() override {}
        Function function;
    };
    return std::make_unique<Plain>(std::move(function));
}

class Sequence final : public Step {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    bool advance(const Actor& actor, float& seconds) override {
        for (; current_ < steps_.size(); ++current_) {
            // Asked before each step, because the one before may have stopped the action or
            // removed the node.
            if (actor.stopped || !steps_[current_]->advance(actor, seconds)) return false;
        }
        return true;
    }

    void rewind() override {
        current_ = 0;
        // Steps that were not reached are rewound as well, which does them no harm.
        for (const Action& step : steps_) step->rewind();
    }

private:
    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Together final : public Step {
public:
    explicit Together(std::vector<Action> actions) {
        parts_.reserve(actions.size());
        for (Action& action : actions) parts_.push_back({std::move(action)});
    }

    // Each part is given the same time, and the smallest remainder is handed on. In a frame of
    // 0.1, parts that need 0.04 and 0.07 leave 0.06 and 0.03, so 0.03 remains. Parts that finished
    // in an earlier frame are skipped and do not count. An empty list finishes at once and leaves
    // the time untouched.
    bool advance(const Actor& actor, float& seconds) override {
        const float given = seconds;
        for (Part& part : parts_) {
            if (actor.stopped) return false;
            if (part.finished) continue;
            float left = given;
            part.finished = part.action->advance(actor, left);
            seconds = std::min(seconds, left);
        }
        return std::ranges::all_of(parts_, &Part::finished);
    }

    void rewind() override {
        for (Part& part : parts_) {
            part.action->rewind();
            part.finished = false;
        }
    }

private:
    struct Part {
        Action action;
        bool finished = false;
    };

    std::vector<Part> parts_;
};

class Repeat final : public Step {
public:
    static constexpr int kForever = -1;

    Repeat(Action action, int times) : action_(std::move(action)), times_(times) {}

    bool advance(const Actor& actor, float& seconds) override {
        // For an endless loop done_ stays 0 and never equals -1. A counted one may run several
        // rounds in a frame, each with the time that the last one left.
        for (int round = 0; done_ != times_; ++round) {
            // An endless loop of something that takes no time must still let the frame end.
            if (times_ == kForever && round == kMostRoundsInAFrame) seconds = 0;
            // The first round in a frame may only be ending what an earlier frame began, so its
            // taking no time proves nothing. A later round that takes none would do so for ever,
            // and the frame is ended below.
            const bool afresh = round > 0;
            const float before = seconds;
            if (actor.stopped || !action_->advance(actor, seconds)) return false;
            // Done straight after finishing, so that the next round, in this frame or a later one,
            // begins anew.
            action_->rewind();
            if (times_ != kForever) {
                ++done_;
            } else if (afresh && seconds == before) {
                seconds = 0;
                return false;
            }
        }
        return true;
    }

    void rewind() override {
        done_ = 0;
        action_->rewind();
    }

private:
    static constexpr int kMostRoundsInAFrame = 64;

    Action action_;
    int times_;
    int done_ = 0;
};

}  // namespace

Action moveTo(float seconds, Vec2 position, Ease ease) {
    return jumpTo(seconds, position, 0, 0, ease);
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    return jumpBy(seconds, offset, 0, 0, ease);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps, Ease ease) {
    return std::make_unique<Move>(seconds, Route{position, false, height, jumps}, ease);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps, Ease ease) {
    return std::make_unique<Move>(seconds, Route{offset, true, height, jumps}, ease);
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, {scale, scale}, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
    return std::make_unique<Scale>(seconds, scale, ease);
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    return std::make_unique<Rotate>(seconds, degrees, ease);
}

Action animate(const Frames& frames, float delay) {
    return std::make_unique<Animation>(frames, delay);
}

Action animate(Frames&& frames, float delay) {
    return std::make_unique<Animation>(std::move(frames), delay);
}

Action wait(float seconds) {
    // The bare base class, whose begin and show do nothing, only lets time pass.
    return std::make_unique<Timed>(seconds);
}

Action call(std::function<void()> callback) {
    return stepOf([callback = std::move(callback)](Node&, float&) {
        // Leaves the seconds alone, so whatever follows in a sequence has the whole remainder.
        callback();
        return true;
    });
}

Action removeSelf() {
    return stepOf([](Node& node, float&) {
        node.removeFromParent();
        return true;
    });
}

Action eachFrame(std::function<bool(float seconds)> callback) {
    return stepOf([callback = std::move(callback)](Node&, float& seconds) {
        // The callback gets all the time there is and 0 stays behind, even when it ends the step.
        return !callback(std::exchange(seconds, 0.0f));
    });
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts) {
    return std::make_unique<Together>(std::move(parts));
}

Action repeat(Action action, int times) {
    // Keeps a negative count from being taken for kForever; 0 rounds finish at once.
    return std::make_unique<Repeat>(std::move(action), std::max(times, 0));
}

Action forever(Action action) {
    return std::make_unique<Repeat>(std::move(action), Repeat::kForever);
}

}  // namespace sancak
