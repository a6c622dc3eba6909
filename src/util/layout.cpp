/*
 * Looks up each slot's child by name and hands it over.
 */
#include "util/layout.h"

namespace qelvar {

void bindSlots(const Clip& layout, const Slots& table) {
  for (const auto& [name, fill] : table) {
    if (Clip* child = layout.find(name)) fill(child);
  }
}

}  // namespace qelvar
