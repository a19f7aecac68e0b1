#pragma once

namespace tambrel {

class CatController;

enum class CatDetail { Low, High };

/// Shows the cat's parts of that detail, and hides the others.
void showDetail(const CatController& cat, CatDetail detail);

}  // namespace tambrel
