/*
 * Computes easing curves, each a pure function of its argument. The polynomial ones share `power`
 * and `powerInOut`, while the other bounces mirror or halve `EaseOutBounce`. Nothing here clamps
 * the argument, so keeping it in 0…1 is up to the caller.
 */
#include "zelm/easing.h"

#include "engine/math/scalar.h"

namespace tambrel::ZelmTween::EaseFunc {
namespace {

// Plain multiplication keeps the sign of a negative base with an odd exponent, which `EaseOutBack`
// relies on with `x - 1`.
float power(float base, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

// Two scaled halves that meet at 0.5: with exponent 2, 0.25 gives 0.5² / 2 = 0.125 and 0.75 gives
// 1 - 0.125 = 0.875.
float powerInOut(float x, int exponent) {
    return x < 0.5f ? power(2 * x, exponent) / 2 : 1 - power(2 - 2 * x, exponent) / 2;
}

}  // namespace

float EaseNotSet(float) {
    return 0;
}

float EaseInSine(float x) {
    return 1 - std::cos(x * PI / 2);
}

float EaseOutSine(float x) {
    return std::sin(x * PI / 2);
}

float EaseInOutSine(float x) {
    return -(std::cos(PI * x) - 1) / 2;
}

float EaseInQuad(float x) {
    return power(x, 2);
}

float EaseOutQuad(float x) {
    return 1 - power(1 - x, 2);
}

float EaseInOutQuad(float x) {
    return powerInOut(x, 2);
}

float EaseInCubic(float x) {
    return power(x, 3);
}

float EaseOutCubic(float x) {
    return 1 - power(1 - x, 3);
}

float EaseInOutCubic(float x) {
    return powerInOut(x, 3);
}

float EaseInQuartc(float x) {
    return power(x, 4);
}

float EaseOutQuart(float x) {
    return 1 - power(1 - x, 4);
}

float EaseInOutQuart(float x) {
    return powerInOut(x, 4);
}

float EaseInQuint(float x) {
    return power(x, 5);
}

float EaseOutQuint(float x) {
    return 1 - power(1 - x, 5);
}

float EaseInOutQuint(float x) {
    return powerInOut(x, 5);
}

float EaseInExpo(float x) {
    // The formula alone would start at 2⁻¹⁰, about 0.001, rather than at 0.
    return x == 0 ? 0 : std::exp2(10 * x - 10);
}

float EaseOutExpo(float x) {
    return x == 1 ? 1 : 1 - std::exp2(-10 * x);
}

float EaseInOutExpo(float x) {
    if (x == 0 || x == 1) return x;
    return x < 0.5f ? std::exp2(20 * x - 10) / 2 : (2 - std::exp2(10 - 20 * x)) / 2;
}

float EaseInCirc(float x) {
    // Beyond 1 the root would be of a negative number and the result NaN.
    return 1 - std::sqrt(1 - x * x);
}

float EaseOutCirc(float x) {
    return std::sqrt(1 - power(x - 1, 2));
}

float EaseInOutCirc(float x) {
    return x < 0.5f ? EaseInCirc(2 * x) / 2 : (std::sqrt(1 - power(2 - 2 * x, 2)) + 1) / 2;
}

float EaseInBack(float x) {
    // `c3` is `c1` + 1, so the curve still ends at 1; halfway it is at about -0.088.
    return c3 * power(x, 3) - c1 * power(x, 2);
}

float EaseOutBack(float x) {
    return 1 + c3 * power(x - 1, 3) + c1 * power(x - 1, 2);
}

float EaseInOutBack(float x) {
    if (x < 0.5f) return power(2 * x, 2) * ((c2 + 1) * 2 * x - c2) / 2;
    return (power(2 * x - 2, 2) * ((c2 + 1) * (2 * x - 2) + c2) + 2) / 2;
}

float EaseInElastic(float x) {
    if (x == 0 || x == 1) return x;
    return -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75f) * c4);
}

float EaseOutElastic(float x) {
    if (x == 0 || x == 1) return x;
    return std::exp2(-10 * x) * std::sin((10 * x - 0.75f) * c4) + 1;
}

float EaseInOutElastic(float x) {
    if (x == 0 || x == 1) return x;
    const float swing = std::sin((20 * x - 11.125f) * c5);
    return x < 0.5f ? -std::exp2(20 * x - 10) * swing / 2 : std::exp2(10 - 20 * x) * swing / 2 + 1;
}

float EaseInBounce(float x) {
    return 1 - EaseOutBounce(1 - x);
}

float EaseOutBounce(float x) {
    // `n1` is `d1` squared, so the first arc reaches 1 at 1 / `d1`. The later arcs are parabolas
    // with ever higher low points: 0.5 falls in the second and gives about 0.766.
    if (x < 1 / d1) return n1 * x * x;
    if (x < 2 / d1) return n1 * power(x - 1.5f / d1, 2) + 0.75f;
    if (x < 2.5f / d1) return n1 * power(x - 2.25f / d1, 2) + 0.9375f;
    return n1 * power(x - 2.625f / d1, 2) + 0.984375f;
}

float EaseInOutBounce(float x) {
    return x < 0.5f ? (1 - EaseOutBounce(1 - 2 * x)) / 2 : (1 + EaseOutBounce(2 * x - 1)) / 2;
}

}  // namespace tambrel::ZelmTween::EaseFunc
