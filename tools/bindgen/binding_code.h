#pragma once

#include "bindgen/binding.h"

namespace tambrel {

/// The text of "bindings/<className>.h": a `Level` with the binding's fields.
std::string bindingHeader(const Binding& binding, const std::string& className);

/// The source that goes with it: tables for `bindElements`, which compile far faster than a statement a
/// field.
std::string bindingSource(const Binding& binding, const std::string& className);

}  // namespace tambrel
