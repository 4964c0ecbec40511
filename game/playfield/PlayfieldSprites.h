#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace Game {

// The pictures of the playfield, painted by code once per process and shared:
//   "Square", "Triangle0", "Triangle90", "Triangle180", "Triangle270", "GravitySquare",
//   "GravityTriangle", "GravityPentagon", "GravityHexagon", "GravityCircle" (white, tinted by the
//   colour ramp), "Bomb", "AddBall", "AddDiamond", "ClearRow", "ClearColumn", "XBreaker" (in their
//   own colours), "Wall" and "Warning" (white, tinted where used).
// An unknown name logs an error and gives none.
[[nodiscard]] std::shared_ptr<engine::Sprite> PlayfieldSprite(std::string_view name);

// The picture of the launcher and the balls: the skin of the selected ball. Until the ball atlas
// is in the resources this is a painted white ball.
[[nodiscard]] std::shared_ptr<engine::Sprite> BallSkinSprite();

}  // namespace Game
