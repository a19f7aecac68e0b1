#pragma once

#include <nlohmann/json.hpp>

namespace tambrel::dev {

/// Lua's plain values as C++ sees them. Null is nil.
using Value = nlohmann::json;

/// Takes the list of its arguments. What it throws becomes a Lua error of that text.
using NativeFunction = std::function<Value(Value& arguments)>;
using NativeModule = std::map<std::string, NativeFunction>;

/// Calls the function that the Lua module `entry` returns. It finds other modules in `folder`, and `native`
/// as the module "native". Throws `std::runtime_error` with the text of a Lua error.
Value runLua(const std::filesystem::path& folder, const std::string& entry, const NativeModule& native,
             const Value& argument);

}  // namespace tambrel::dev
