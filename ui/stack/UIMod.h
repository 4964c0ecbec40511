#pragma once

#include "engine/core/Ref.h"
#include "ui/stack/UIModBase.h"

namespace ui {

// A path-addressed stack of which one instance per type T is reachable as T::Ins(): registered
// when it wakes, cleared when that same instance is destroyed (a later layer of the same type is
// not unregistered by an older one going). A deriving layer that overrides Awake or OnDestroy
// calls the base hook.
//
//   class ModTip final : public ui::UIMod<ModTip> {};
//   ModTip::Ins()->Spawn("UI/CommonTip");
template <class T>
class UIMod : public UIModBase {
public:
    [[nodiscard]] static T* Ins() { return _instance.Get(); }

    void Awake() override {
        UIModBase::Awake();
        _instance = &dynamic_cast<T&>(*this);
    }
    void OnDestroy() override {
        if (_instance.Origin() == static_cast<const engine::Object*>(this)) _instance = nullptr;
    }

protected:
    UIMod() = default;
    UIMod(const UIMod& other) : UIModBase(other) {}

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace ui
