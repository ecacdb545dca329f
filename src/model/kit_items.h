// What a load keeps of a position's kits: everything, or all but their item lists. Whoever needs
// only the material lines of positions skips the items, the bulk of an order, and must never save
// what it read.
#pragma once

namespace rxf {

enum class TKitItems { Keep, Skip };

}  // namespace rxf
