// The launcher's aim preview: the dotted line to the first surface, its marker, the reflection after
// a wall, and with super aim a second segment to the second surface.
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/core/ClientCalls.h"
#include "game/play/PlayMode.h"
#include "game/play/Player.h"

namespace Game {

namespace {
// Added to the aim before its angle is measured, which makes the preview a little more lenient
// near the horizontal. With an offset of 10, an aim of (2, 0.3) lies at about 81.5 degrees and
// would be hidden; shifted to (2, 0.42) it lies at about 78 and shows. InsideLaunchCone does not
// use it.
constexpr engine::Vector2 kPreviewConeShift{0, 0.12f};
}

// Set the ball scale first: the dots take it when they are made and are not rescaled here later.
void Player::SetUpTrajectoryDots() {
    trajectoryDots = InittrajectoryDots(numberOfDots);
    trajectorySuperDots = InittrajectoryDots(numberOfDots);
    trajectoryDotsReflect = InittrajectoryDots(kReflectDots);
    for (auto* marker : {&redDot, &redDot1}) {
        *marker = redDotPrefab ? engine::Instantiate(redDotPrefab.Get(), engine::Vector3::Zero(), engine::Quaternion::Identity())
                               : nullptr;
        ShowMarker(*marker, false);
    }
}

std::vector<engine::Ref<engine::SceneObject>> Player::InittrajectoryDots(int num) {
    std::vector<engine::Ref<engine::SceneObject>> dots;
    // Without a template the line is an empty list, which the code that shows, hides or places
    // dots simply walks past.
    if (!dotPrefab) return dots;
    for (int i = 0; i < num; ++i) {
        engine::SceneObject* dot =
            engine::Instantiate(dotPrefab.Get(), engine::Vector3::Zero(), engine::Quaternion::Identity());
        dot->transform()->SetLocalScale(dot->transform()->localScale() * ballScale_);
        dot->SetActive(false);
        dots.emplace_back(dot);
    }
    return dots;
}

// Gathers the dots at the launcher, so that nothing shows at an old aim before Fire spreads them
// out.
void Player::StartFiring(engine::Vector3 startPos) {
    (void)startPos;
    for (const auto* line : {&trajectoryDots, &trajectoryDotsReflect}) {
        for (const auto& dot : *line) {
            if (!dot) continue;
            dot->transform()->SetPosition(transform()->position());
            dot->SetActive(true);
        }
    }
}

float Player::ReferenceRadius() const { return BallCollider ? BallCollider->radius() : 0.5f; }

// Finds where a ball would strike after bouncing off hitpoint, by casting a circle from there
// along the reflected direction. With a radius of 0.5 the circle measures 0.2425, and the next
// surface must be more than about 0.33 away. An empty result means there is no second segment.
engine::RaycastHit2D Player::SuperFire(const engine::RaycastHit2D& hitpoint) {
    const float r = ReferenceRadius();
    const engine::Vector2 launcher = transform()->position().ToVector2();
    const engine::Vector2 direction =
        engine::Vector2::Reflect((hitpoint.point - launcher).Normalized(), hitpoint.normal);
    const auto hits = engine::Physics2D::CircleCastAll(hitpoint.point, r * kSuperCastRadiusFactor, direction,
                                                       kSuperCastLength, engine::LayerMask::GetMask({"HitTarget"}));
    for (const auto& hit : hits) {
        // The cast starts at this very surface, so it can be among the hits without being a new
        // one.
        if (hit.collider.Get() == hitpoint.collider.Get()) continue;
        if (engine::Vector2::Distance(hit.point, hitpoint.point) > r / 1.5f) return hit;
        // Only the first other surface counts; if it is too close, those behind it are not tried.
        break;
    }
    return {};
}

// Redraws the preview for one aim point. Whole lines are switched on first, then
// SetTrajectoryPoints hides the dots beyond each line's end.
void Player::Fire(engine::RaycastHit2D hit) {
    const bool guidePassed = ClientCalls::IsPassFirstPlayer();
    if (!guidePassed && guidstep3) {
        if (hand) {
            hand->SetActive(true);
            hand->transform()->SetPosition(engine::Vector3(hit.point));
        }
    } else {
        if (hand) hand->SetActive(false);
        // Before the guide is passed, and outside its third step, the aim is replaced by a hit
        // without a collider.
        if (!guidePassed) hit = {};
    }
    const engine::RaycastHit2D sup = SuperFire(hit);
    const engine::Vector3 launcher = transform()->position();
    const engine::Vector2 aim = hit.point - launcher.ToVector2();
    const engine::Vector2 reflected = engine::Vector2::Reflect(aim.Normalized(), hit.normal);
    if (aim == engine::Vector2::Zero()) return;
    const float angle = engine::Vector2::Angle(aim + kPreviewConeShift, engine::Vector2::Up());

    if (IsGravityMode()) {
        HideTrajectoryPoints(true, trajectoryDotsReflect);
        // Gravity mode shows just the first line, and only for aims pointing down: at least 100
        // degrees with an offset of 10.
        if (angle >= 90 + offsetRotation) {
            HideTrajectoryPoints(false, trajectoryDots);
            SetTrajectoryPoints(launcher, aim, trajectoryDots);
        } else {
            HideTrajectoryPoints(true, trajectoryDots);
        }
        return;
    }
    if (angle > 90 - offsetRotation) {
        HideAim();
        return;
    }
    // Needs both the feature and a second surface; otherwise the preview ends at the first surface
    // or its reflection.
    const bool superAim = ClientCalls::IsSuperFocus() && sup.collider;
    HideTrajectoryPoints(false, trajectoryDots);
    HideTrajectoryPoints(false, trajectoryDotsReflect);
    if (superAim) {
        HideTrajectoryPoints(false, trajectorySuperDots);
        ShowMarker(redDot1, true);
        if (redDot1) redDot1->transform()->SetPosition(engine::Vector3(sup.point));
    }
    if (!sup.collider) {
        HideTrajectoryPoints(true, trajectorySuperDots);
        ShowMarker(redDot1, false);
    }
    ShowMarker(redDot, true);
    if (redDot) redDot->transform()->SetPosition(engine::Vector3(hit.point));
    SetTrajectoryPoints(launcher, aim, trajectoryDots);
    if (superAim) {
        SetTrajectoryPoints(engine::Vector3(hit.point), sup.point - hit.point, trajectorySuperDots);
        const engine::Vector2 second = engine::Vector2::Reflect(reflected, sup.normal);
        // The reflection has length 1, and its four dots lie at 0 to 0.3, so all of them stay
        // visible.
        SetTrajectoryPoints(engine::Vector3(sup.point), second, trajectoryDotsReflect);
        return;
    }
    if (hit.collider) {
        // The bounce is drawn for walls only; on another surface the line ends at the marker.
        if (hit.collider->CompareTag("Wall"))
            SetTrajectoryPoints(engine::Vector3(hit.point), reflected, trajectoryDotsReflect);
        else
            HideTrajectoryPoints(true, trajectoryDotsReflect);
        return;
    }
    HideTrajectoryPoints(true, trajectoryDots);
    HideTrajectoryPoints(true, trajectoryDotsReflect);
    HideTrajectoryPoints(true, trajectorySuperDots);
}

// The length of direction sets where the line stops, so callers pass a full difference of points
// to end exactly at a surface. With a length of 0.55 the dots at 0 to 0.5 show and the rest are
// hidden; ten dots reach 0.9 at most.
void Player::SetTrajectoryPoints(engine::Vector3 posStart, engine::Vector2 direction,
                                 const std::vector<engine::Ref<engine::SceneObject>>& nodes) {
    const float length = direction.Magnitude();
    const engine::Vector2 unit = direction.Normalized();
    for (size_t k = 0; k < nodes.size(); ++k) {
        const auto& dot = nodes[k];
        if (!dot) continue;
        const float along = static_cast<float>(k) * kDotSpacing;
        const engine::Vector2 at = posStart.ToVector2() + unit * along;
        dot->transform()->SetPosition({at.x, at.y, 0});
        dot->SetActive(along <= length);
    }
}

void Player::HideTrajectoryPoints(bool hide, const std::vector<engine::Ref<engine::SceneObject>>& dots) {
    for (const auto& dot : dots)
        if (dot) dot->SetActive(!hide);
}

void Player::ShowMarker(const engine::Ref<engine::SceneObject>& marker, bool shown) {
    if (marker) marker->SetActive(shown);
}

// Serves release, recall and an aim outside the cone, so each new part of the preview has to be
// hidden here too.
void Player::HideAim() {
    if (hand) hand->SetActive(false);
    HideTrajectoryPoints(true, trajectoryDots);
    HideTrajectoryPoints(true, trajectorySuperDots);
    HideTrajectoryPoints(true, trajectoryDotsReflect);
    ShowMarker(redDot, false);
    ShowMarker(redDot1, false);
}

}  // namespace Game
