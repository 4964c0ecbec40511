/*
 * Turns contact callbacks into ball behaviour: the other object's tag picks the branch, while the
 * flight time and the count of wall hits decide whether a floor contact counts and when a nudge is
 * due. Contacts only raise the wall count; Update applies the nudge. ResetData restarts the state
 * on enable and disable, so a reused ball carries nothing over.
 */
#include "game/play/Ball.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "game/core/Constants.h"
#include "game/play/BaseCell.h"
#include "ui/audio/AudioManager.h"
#include "game/play/PlayMode.h"

namespace Game {

namespace {
const std::string kWallTag(Constants::Wall_TAG);
const std::string kFloorTag(Constants::FLOOR_TAG);
const std::string kHitableTag(Constants::HITABLE_TAG);
const std::string kPickableTag(Constants::PICKABLE_TAG);
}  // namespace

// The counters and the cached parts are the copy's own.
Ball::Ball(const Ball& other)
    : engine::Behaviour(other),
      sp(other.sp),
      hitBrickClipPath(other.hitBrickClipPath),
      timeToConsiderBeingStuck(other.timeToConsiderBeingStuck),
      baseOffsetDirection(other.baseOffsetDirection),
      timeToIgnoreCollider(other.timeToIgnoreCollider) {}


// Until this has run both refs are empty, and the methods that use them skip their work.
void Ball::Awake() {
    collider_ = GetComponent<engine::CircleCollider2D>();
    body_ = GetComponent<engine::Rigidbody2D>();
}

void Ball::EnableCollider(bool isEnable) {
    if (collider_) collider_->SetEnabled(isEnable);
}

void Ball::UpSpeed() {
    if (body_) body_->SetVelocity(body_->velocity() * 2.0f);
}

void Ball::GoDown() {
    if (body_) body_->SetVelocity(body_->velocity() + baseOffsetDirection);
}

void Ball::PlayAudio(const std::string& clip) {
    if (ui::AudioManager* audio = ui::AudioManager::Ins(); audio && audio->SfxPlayer) audio->SfxPlayer->Play(clip);
}

void Ball::ResetData() {
    flyTimer_ = 0;
    alreadyHit_ = false;
    if (body_ && IsGravityMode()) body_->SetGravityScale(0);
    hitWall_ = 0;
}

void Ball::SetGravityOn() {
    if (body_ && IsGravityMode()) body_->SetGravityScale(1);
}

void Ball::Update() {
    // A recalled ball gathers no flight time and gets no nudge.
    if (isRecall_) return;
    flyTimer_ += engine::Time::deltaTime();
    // With the default of 10, the tenth wall hit without a brick between brings one nudge; the
    // count then restarts, so the next needs ten more.
    if (hitWall_ >= timeToConsiderBeingStuck) {
        hitWall_ = 0;
        GoDown();
    }
}

void Ball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::SceneObject* other = collision.sceneObject();
    if (!other) return;
    if (other->CompareTag(kWallTag)) {
        ++hitWall_;
        SetGravityOn();
    } else if (other->CompareTag(kFloorTag)) {
        // With the default 0.2, a floor contact after 0.1 s is ignored unless a brick was hit
        // first; one after 0.3 s counts either way.
        if (flyTimer_ < timeToIgnoreCollider && !alreadyHit_) return;
        if (HitFloor) HitFloor(this);
    } else if (other->CompareTag(kHitableTag)) {
        hitWall_ = 0;
        if (BaseCell* cell = other->GetComponent<BaseCell>()) cell->BallHit(this);
        PlayAudio(hitBrickClipPath);
        if (!alreadyHit_) {
            SetGravityOn();
            alreadyHit_ = true;
        }
    }
}

void Ball::OnTriggerEnter2D(engine::Collider2D& other) {
    // A pickup leaves hitWall_ and alreadyHit_ alone, so it neither delays the nudge nor ends the
    // floor grace.
    if (!other.CompareTag(kPickableTag)) return;
    if (BaseCell* cell = other.GetComponent<BaseCell>()) cell->BallHit(this);
    PlayAudio(hitBrickClipPath);
}

}  // namespace Game
