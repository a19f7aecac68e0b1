#pragma once

namespace tambrel {

enum class NSProcessInfoThermalState {
    NSProcessInfoThermalStateNominal,
    NSProcessInfoThermalStateFair,
    NSProcessInfoThermalStateSerious,
    NSProcessInfoThermalStateCritical,
};

/// Device queries of another platform. On this one their answers are fixed.
namespace ZelmIOS {

constexpr NSProcessInfoThermalState thermalState() {
    return NSProcessInfoThermalState::NSProcessInfoThermalStateNominal;
}

constexpr bool isLowPowerModeEnabled() {
    return false;
}

}  // namespace ZelmIOS
}  // namespace tambrel
