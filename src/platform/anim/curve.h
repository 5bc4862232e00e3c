#pragma once
// How a keyed value travels from one key to the next: straight, held until the next key, or eased along
// a cubic Bezier whose ends are pinned at (0, 0) and (1, 1).

#include <array>

namespace anim {

class Curve {
public:
    enum class Kind { Linear, Stepped, Bezier };

    static Curve Linear() { return Curve(Kind::Linear, {}); }
    static Curve Stepped() { return Curve(Kind::Stepped, {}); }
    // The control x values must lie in 0..1 so that the curve is a function of time; the loader checks it.
    static Curve Bezier(float cx1, float cy1, float cx2, float cy2) {
        return Curve(Kind::Bezier, {cx1, cy1, cx2, cy2});
    }

    Curve() = default;
    Kind GetKind() const { return _kind; }
    const std::array<float, 4>& Controls() const { return _controls; }

    // Maps the progress through a segment (0..1) to the progress of the value.
    float Ease(float t) const;

private:
    Curve(Kind kind, std::array<float, 4> controls) : _kind(kind), _controls(controls) {}

    Kind _kind = Kind::Linear;
    std::array<float, 4> _controls{};
};

}  // namespace anim
