/*
 * Checks easing functions against tabulated points and against each other. The first test puts the
 * in, out and in-out forms of each family through the same end points, samples and mirror rules;
 * the second looks at where the bounce lands and dips, and at a predefined curve.
 */
#include "zelm/easing.h"

namespace tambrel::ZelmTween::EaseFunc {
namespace {

TEST(Easing, EachFamilyHasItsShapeAndMirrorsIt) {
    // The quadratic row shows how the samples arise: 0.7² = 0.49 and 2 · 0.4² = 0.32.
    const struct {
        EaseFunction in, out, inOut;
        float inAtSevenTenths, inOutAtFourTenths;
    } families[] = {
        {EaseInSine, EaseOutSine, EaseInOutSine, 0.54601f, 0.34549f},
        {EaseInQuad, EaseOutQuad, EaseInOutQuad, 0.49000f, 0.32000f},
        {EaseInCubic, EaseOutCubic, EaseInOutCubic, 0.34300f, 0.25600f},
        {EaseInQuartc, EaseOutQuart, EaseInOutQuart, 0.24010f, 0.20480f},
        {EaseInQuint, EaseOutQuint, EaseInOutQuint, 0.16807f, 0.16384f},
        {EaseInExpo, EaseOutExpo, EaseInOutExpo, 0.12500f, 0.12500f},
        {EaseInCirc, EaseOutCirc, EaseInOutCirc, 0.28586f, 0.20000f},
        {EaseInBack, EaseOutBack, EaseInOutBack, 0.09287f, 0.08993f},
        {EaseInElastic, EaseOutElastic, EaseInOutElastic, 0.12500f, -0.11746f},
        {EaseInBounce, EaseOutBounce, EaseInOutBounce, 0.31937f, 0.34875f},
    };
    constexpr float TOLERANCE = 2e-5f;
    for (const auto& family : families) {
        SCOPED_TRACE(&family - families);
        EXPECT_NEAR(family.in(0), 0, TOLERANCE);
        EXPECT_NEAR(family.in(1), 1, TOLERANCE);
        EXPECT_NEAR(family.inOut(0), 0, TOLERANCE);
        EXPECT_NEAR(family.in(0.7f), family.inAtSevenTenths, TOLERANCE);
        EXPECT_NEAR(family.inOut(0.4f), family.inOutAtFourTenths, TOLERANCE);
        // A step of 1/16 is exact in binary, so x reaches 1 without rounding and both ends are
        // checked.
        for (float x = 0; x <= 1; x += 0.0625f) {
            EXPECT_NEAR(family.out(x), 1 - family.in(1 - x), TOLERANCE);
            EXPECT_NEAR(family.inOut(x), 1 - family.inOut(1 - x), TOLERANCE);
        }
    }
}

TEST(Easing, BouncesGetLowerAndThePhysicalCurveOvershoots) {
    for (float landing : {1.0f, 2.0f, 2.5f}) {
        // The bounce lands at 1, 2 and 2.5 over d1, so the curve must come close to 1 on both
        // sides of each landing.
        EXPECT_NEAR(EaseOutBounce(landing / d1 - 1e-5f), 1, 1e-3f);
        EXPECT_NEAR(EaseOutBounce(landing / d1 + 1e-5f), 1, 1e-3f);
    }
    // Halfway between landings the curve dips by 1/4, then by 1/16.
    EXPECT_FLOAT_EQ(EaseOutBounce(1.5f / d1), 0.75f);
    EXPECT_FLOAT_EQ(EaseOutBounce(2.25f / d1), 0.9375f);
    EXPECT_FLOAT_EQ(EaseCurve::Physical->evaluate(0.239f), 1.165f);
    EXPECT_FLOAT_EQ(EaseCurve::Physical->evaluate(0.506f), 0.953f);
}

}  // namespace
}  // namespace tambrel::ZelmTween::EaseFunc
