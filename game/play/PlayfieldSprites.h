#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace Game {

// The pictures of the playfield, from the committed atlases ("Cells", "Play", "Balls"), each one
// world unit wide so the templates size them by scale:
//   "Square", "Triangle0", "Triangle90", "Triangle180", "Triangle270", "GravitySquare",
//   "GravityTriangle", "GravityPentagon", "GravityHexagon", "GravityCircle" (white, tinted by the
//   colour ramp), "Bomb", "AddBall", "AddDiamond", "ClearRow", "ClearColumn", "XBreaker" (in their
//   own colours), "Wall", "Warning", "Spark", "Shard" and "Beam" (white, tinted where used).
// Shared while the engine runs. An unknown name logs an error and gives none; a missing atlas
// gives none (the loader warns).
[[nodiscard]] std::shared_ptr<engine::Sprite> PlayfieldSprite(std::string_view name);

// The picture of the launcher and the balls: the selected skin (Utils::GetUsingBallIndex()) of the
// "Balls" atlas, the first skin when the atlas has no sprite of that index.
[[nodiscard]] std::shared_ptr<engine::Sprite> BallSkinSprite();

}  // namespace Game
