#pragma once

namespace dolgaran {

enum class FlyItemKbn { Stone, BoundStone, Gun, Bomb, Explosion, Knife, DownKnife, BoundKnife };

// The first bike rides straight; the second weaves across the road.
enum class BikeKbn { Bike1, Bike2 };

}  // namespace dolgaran
