#pragma once

#include "engine/scene/object.h"

namespace tambrel {

/// Fades or disables its object and everything below it. Nested groups multiply.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Off: the controls inside ignore input, though they still cover what lies behind them.
    bool interactable = true;
    /// Off: touches pass through. Alpha has no say in this.
    bool blocksRaycasts = true;

    void describe(Fields& fields) override {
        fields("alpha", alpha);                    // 0…1
        fields("interactable", interactable);      // true unless given
        fields("blocksRaycasts", blocksRaycasts);  // true unless given
    }
};

}  // namespace tambrel
