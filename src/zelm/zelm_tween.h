#pragma once

#include "zelm/tween_families.h"

/// Makes tweens. Every function but `tweenTime` is called as
///
///     name([player,] [target,] [start,] end, duration [, options])
///
/// and returns a shared pointer to the tween. Without a start, the target's value is read now; a tween
/// without a target needs one. Without a player the tween waits to be chained. `Options` are `Extras`, an
/// `onEnd` or both:
///
///     tweenTime(twPlayer, 0.6f, [this] { openDoor(); });
///     tweenScale(twPlayer, cat, Vec3{0}, 0.2f, [cat] { cat->setActive(false); });
///     tweenCanvasGroupAlpha(twPlayer, fade, 1, 0.3f, {Extras{.tags = FADE}, onEnd});
///     tweenFloat(twPlayer, 0, 1, 2.0f)->onEval = [this](float glow) { lamp->emission = glow; };
namespace tambrel::ZelmTween {

// Timers, which ignore the player's defaults

SharedTween tweenTime(Autoplayer& player, float duration, Callback onEnd);
SharedTween tweenTime(Autoplayer& player, float duration, std::uint32_t tags = 0, Callback onEnd = {});
SharedTween tweenTime(float duration, std::uint32_t tags = 0);

// Values, for `onEval`

inline constexpr ValueFamily<float> tweenFloat;
inline constexpr ValueFamily<Vec2> tweenVec2;
inline constexpr ValueFamily<Vec3> tweenVec3;
inline constexpr ValueFamily<Quat> tweenQuat;

/// Of a value, a material or an image.
inline constexpr Overloaded<ValueFamily<Color>, TargetFamily<TweenMatCol, const std::shared_ptr<Material>&>,
                            TargetFamily<TweenImgCol, Image*>>
    tweenCol;

// Objects. A single-axis form holds the other two axes at the values they have now.

inline constexpr TargetFamily<TweenPos, Object*, WholeValue<Vec3>, false> tweenPos;
inline constexpr TargetFamily<TweenPos, Object*, OneAxis<0>, false> tweenPosX;
inline constexpr TargetFamily<TweenPos, Object*, OneAxis<1>, false> tweenPosY;
inline constexpr TargetFamily<TweenPos, Object*, OneAxis<2>, false> tweenPosZ;
inline constexpr TargetFamily<TweenPos, Object*, WholeValue<Vec3>, true> tweenLocPos;
inline constexpr TargetFamily<TweenPos, Object*, OneAxis<0>, true> tweenLocPosX;
inline constexpr TargetFamily<TweenPos, Object*, OneAxis<1>, true> tweenLocPosY;
inline constexpr TargetFamily<TweenPos, Object*, OneAxis<2>, true> tweenLocPosZ;
inline constexpr TargetFamily<TweenScale, Object*> tweenScale;
inline constexpr TargetFamily<TweenScale, Object*, OneAxis<0>> tweenScaleX;
inline constexpr TargetFamily<TweenScale, Object*, OneAxis<1>> tweenScaleY;
inline constexpr TargetFamily<TweenScale, Object*, OneAxis<2>> tweenScaleZ;

/// Takes quaternions, or Euler angles in degrees.
template <bool Local>
using RotationFamily = Overloaded<TargetFamily<TweenRot, Object*, WholeValue<Quat>, Local>,
                                  TargetFamily<TweenRot, Object*, EulerAngles, Local>>;
inline constexpr RotationFamily<false> tweenRot;
inline constexpr RotationFamily<true> tweenLocRot;

// The interface

/// May have a control point after the duration.
inline constexpr AnchorPosFamily tweenAnchorPos;
inline constexpr TargetFamily<TweenTMPColor, Label*> tweenTMPColor;
inline constexpr TargetFamily<TweenCanvasGroupAlpha, CanvasGroup*> tweenCanvasGroupAlpha;
inline constexpr TargetFamily<TweenSizeDelta, RectTransform*> tweenSizeDelta;

// Copies and flips, called as name(tween, reset). Each takes a tween of any kind but a timer.

inline constexpr Copier tweenCopy, tweenAnchorCopy, tweenTMPColorCopy, tweenCanvasGroupAlpharCopy,
    tweenSizeDeltaCopy;
inline constexpr Flipper tweenFlip, tweenAnchorFlip, tweenTMPColorFlip, tweenCanvasGroupAlphaFlip,
    tweenSizeDeltaFlip;

// Builders, called as name(player or null, start, end, duration, what it aims at..., complete extras)

SharedTween tweenTimeNew(Autoplayer* player, float duration, std::uint32_t tags);
inline constexpr Builder<TweenFloat> tweenFloatNew;
inline constexpr Builder<TweenVec2> tweenVec2New;
inline constexpr Builder<TweenVec3> tweenVec3New;
inline constexpr Builder<TweenQuat> tweenQuatNew;
inline constexpr Overloaded<Builder<TweenCol>, Builder<TweenMatCol, const std::shared_ptr<Material>&>,
                            Builder<TweenImgCol, Image*>>
    tweenColNew;
inline constexpr Builder<TweenPos, Object*, bool> tweenPosNew;
inline constexpr Builder<TweenScale, Object*> tweenScaleNew;
inline constexpr Builder<TweenRot, Object*, bool> tweenRotNew;
inline constexpr Builder<TweenAnchorPos, RectTransform*, std::optional<Vec2>> tweenAnchorPosNew;
inline constexpr Builder<TweenTMPColor, Label*> tweenTMPColorNew;
inline constexpr Builder<TweenCanvasGroupAlpha, CanvasGroup*> tweenCanvasGroupNew;
inline constexpr Builder<TweenSizeDelta, RectTransform*> tweenSizeDeltaNew;

// An object's vector with one axis replaced, called as name(object, value)

inline constexpr AxisBuilder<&Object::position, 0> newX;
inline constexpr AxisBuilder<&Object::position, 1> newY;
inline constexpr AxisBuilder<&Object::position, 2> newZ;
inline constexpr AxisBuilder<&Object::localPosition, 0> newLocX;
inline constexpr AxisBuilder<&Object::localPosition, 1> newLocY;
inline constexpr AxisBuilder<&Object::localPosition, 2> newLocZ;
inline constexpr AxisBuilder<&Object::localScale, 0> newScaleX;
inline constexpr AxisBuilder<&Object::localScale, 1> newScaleY;
inline constexpr AxisBuilder<&Object::localScale, 2> newScaleZ;

}  // namespace tambrel::ZelmTween
