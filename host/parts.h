#pragma once
// A control of a host window named by where it stands: a path of steps down
// from the window, each the n-th direct child (from 1) of a class in
// z-order, as the host's controls are counted. Each kind keeps its parts as
// constant data beside its criteria; FindPart (host/child_windows.h) finds
// one in a window.
#include <array>
#include <cstddef>

namespace host {

struct PartStep {
    const char* class_name;
    int index;  // from 1
};

class Part {
public:
    static constexpr std::size_t kMaxDepth = 4;

    // The `index`-th child of `class_name`.
    constexpr Part(const char* class_name, int index) : steps_{}, depth_(1) { steps_[0] = {class_name, index}; }
    // The `index`-th child of `class_name` inside the part `outer`. A path
    // deeper than kMaxDepth names nothing.
    constexpr Part(const Part& outer, const char* class_name, int index) : steps_(outer.steps_), depth_(0) {
        if (outer.depth_ == 0 || outer.depth_ >= kMaxDepth) return;
        steps_[outer.depth_] = {class_name, index};
        depth_ = outer.depth_ + 1;
    }

    constexpr std::size_t Depth() const { return depth_; }
    constexpr const PartStep& Step(std::size_t n) const { return steps_[n]; }
    // The control's own step, the last of the path.
    constexpr const PartStep& Last() const { return steps_[depth_ > 0 ? depth_ - 1 : 0]; }

private:
    std::array<PartStep, kMaxDepth> steps_;
    std::size_t depth_;
};

}  // namespace host
