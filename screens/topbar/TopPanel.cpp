/*
 * Shows the two currency totals and pays for watched videos. Showing and resuming both go through
 * Refresh, which writes the stored totals, registers for changes and stops running pulses. A
 * diamond change can start two separate routines: PlayTween pulses the counter to the new total,
 * and OverAddDiamond flies pictures to it from a start point. OnDisable and OnUIClose both drop
 * the listeners and destroy the pictures still in flight.
 */
#include "screens/topbar/TopPanel.h"

#include <any>
#include <charconv>
#include <optional>
#include <string>

#include "client/analytics/StatEvent.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/ClientCalls.h"
#include "game/run/Utils.h"
#include "screens/topbar/FlyingDiamond.h"

namespace {

constexpr engine::Vector3 kPulseScale{1.3f, 1.3f, 1};
constexpr engine::Vector3 kRestScale{1, 1, 1};

// Adds a tap listener to the button at `path` below the bar; a missing object or button is skipped
// without a message. The listener checks its Ref first, so a tap after the panel is gone does
// nothing.
void OnClick(engine::Transform& bar, const char* path, TopPanel& panel, void (TopPanel::*action)()) {
    engine::Transform* found = bar.Find(path);
    auto* button = found ? found->sceneObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    const engine::Ref<TopPanel> self(&panel);
    button->AddClickListener([self, action] {
        if (self) (self.Get()->*action)();
    });
}

// The number a counter shows, or none when it shows none.
std::optional<int> Shown(const engine::Text& counter) {
    int value = 0;
    const std::string& text = counter.text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops before the end and an empty text is an error,
    // so both give none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void TopPanel::Awake() {
    OnClick(*transform(), "diamonds/add", *this, &TopPanel::OnAddDiamondClick);
    OnClick(*transform(), "coins/add", *this, &TopPanel::OnAddCoinClick);
}

void TopPanel::OnUIShow(const ui::ShowArgs&) { Refresh(); }

void TopPanel::OnUIResume(bool) { Refresh(); }

void TopPanel::Refresh() {
    if (coinCountText) coinCountText->SetText(std::to_string(Game::Utils::GetCoins()));
    if (diamondCountText) diamondCountText->SetText(std::to_string(Game::Utils::GetDiamonds()));
    // Refresh runs at every show and resume; the flag keeps it to one registration until
    // RemoveListeners clears it.
    if (!listening_) {
        EventManager::EventPlayerCoinChanged.Register(EventListener::Bind(this, &TopPanel::OnCoinChanged));
        EventManager::EventPlayerDiamondChanged.Register(EventListener::Bind(this, &TopPanel::OnDiamondChanged));
        listening_ = true;
    }
    StopPulses();
}

void TopPanel::OnDiamondChanged(const ClientEvent&, const EventArgs& args) {
    if (args.empty()) return;
    const int* total = std::any_cast<int>(&args[0]);
    // No pulse when the total is already shown. A counter without a number gives none, which
    // differs from every total, so it does pulse.
    if (total && diamondCountText && sceneObject()->activeInHierarchy() && Shown(*diamondCountText) != *total)
        StartRoutine(PlayTween(*total));
    // The start point is optional and independent of the pulse, so pictures can fly even when the
    // number does not change.
    if (args.size() > 1)
        if (const auto* start = std::any_cast<engine::Vector3>(&args[1])) StartRoutine(OverAddDiamond(*start));
}

void TopPanel::OnCoinChanged(const ClientEvent&, const EventArgs&) {}

void TopPanel::OnAddDiamondClick() {
    // The callback captures nothing of the panel, so the reward is paid even if the panel has gone
    // by the end of the video.
    Game::Utils::ShowVideo([] {
        Game::Utils::AddDiamond(Game::Constants::VideoGetDiamond, engine::Vector3{});
        Game::Utils::DiamondStatistics("获得", "主界面广告", Game::Constants::VideoGetDiamond);
        StatEvent::主界面.Trigger({{"钻石获得按钮", 1}});
    });
}

void TopPanel::OnAddCoinClick() {
    Game::Utils::ShowVideo([] { Game::Utils::AddCoins(50); });
}

engine::Routine TopPanel::PlayTween(int total) {
    // With the 0.1 s of growing below, the new number appears about 1.1 s after the change, close
    // to the first landing (a 0.05 s wait and a 1.2 s flight).
    co_await engine::WaitSeconds{1};
    if (!diamondCountText) co_return;
    engine::Tween::Scale(*diamondCountText->transform(), kPulseScale, 0.1f);
    co_await engine::WaitSeconds{0.1f};
    // Checked again after each wait, since the counter may go while the routine is suspended.
    if (!diamondCountText) co_return;
    engine::Tween::Scale(*diamondCountText->transform(), kRestScale, 0.1f);
    diamondCountText->SetText(std::to_string(total));
}

engine::Routine TopPanel::OverAddDiamond(engine::Vector3 start) {
    co_await engine::NextFrame{};
    const int waves = engine::Random::Range(5, 8);
    for (int wave = 0; wave < waves; ++wave) {
        co_await engine::WaitSeconds{0.05f};
        const int count = engine::Random::Range(2, 5);
        for (int i = 0; i < count; ++i) {
            const engine::SceneObject* prefab = engine::Resources::LoadTemplate("DiamondPrefab");
            // Checked for each picture: once the template or the counter is missing, the rest of
            // the burst is dropped.
            if (!prefab || !diamondCountText) co_return;
            engine::SceneObject* diamond = engine::Instantiate(prefab, start, engine::Quaternion::Identity());
            // A picture that lands destroys itself and leaves its Ref here; DestroyFlyingDiamonds
            // skips such entries and then empties the list.
            diamondsObj.emplace_back(diamond);
            diamond->AddComponent<FlyingDiamond>()->Launch(diamondCountText->transform()->position());
        }
    }
    co_await engine::WaitSeconds{0.7f};
}

void TopPanel::StopPulses() {
    if (coinCountText) {
        // The tween is killed before the scale is set back; a pulse cut off midway would otherwise
        // leave the counter enlarged.
        engine::Tween::KillTarget(coinCountText->transform());
        coinCountText->transform()->SetLocalScale(kRestScale);
    }
    if (diamondCountText) {
        engine::Tween::KillTarget(diamondCountText->transform());
        diamondCountText->transform()->SetLocalScale(kRestScale);
    }
}

void TopPanel::RemoveListeners() {
    // No handle is kept from Register, so the same object and method are bound again to name the
    // listener to remove.
    EventManager::EventPlayerCoinChanged.Remove(EventListener::Bind(this, &TopPanel::OnCoinChanged));
    EventManager::EventPlayerDiamondChanged.Remove(EventListener::Bind(this, &TopPanel::OnDiamondChanged));
    listening_ = false;
}

void TopPanel::DestroyFlyingDiamonds() {
    for (const auto& diamond : diamondsObj)
        if (diamond) engine::Destroy(diamond.Get());
    diamondsObj.clear();
}

void TopPanel::OnDisable() {
    // Stopping the routines keeps OverAddDiamond from adding pictures after the list has been
    // emptied.
    StopAllRoutines();
    StopPulses();
    RemoveListeners();
    DestroyFlyingDiamonds();
}

void TopPanel::OnUIClose() {
    RemoveListeners();
    DestroyFlyingDiamonds();
}
