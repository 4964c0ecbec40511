#pragma once

#include "engine/core/Ref.h"
#include "ui/stack/UIBehaviour.h"

namespace ui {

// A screen of which the one shown is reachable as T::Ins(): set when it is shown, none from the
// moment it is closed (or destroyed). A deriving screen that overrides OnUIShow or OnUIClose
// calls the base hook.
//
//   class ShopBoard : public ui::SingleUiBehaviour<ShopBoard> { ... };
//   if (ShopBoard* shop = ShopBoard::Ins()) shop->OnShopBallActive();
template <class T>
class SingleUiBehaviour : public UIBehaviour {
public:
    [[nodiscard]] static T* Ins() { return _ins.Get(); }

    void OnUIShow(const ShowArgs& args) override {
        _ins = &dynamic_cast<T&>(*this);
        UIBehaviour::OnUIShow(args);
    }
    void OnUIClose() override {
        UIBehaviour::OnUIClose();
        if (_ins.Origin() == static_cast<const engine::Object*>(this)) _ins = nullptr;
    }

protected:
    SingleUiBehaviour() = default;
    SingleUiBehaviour(const SingleUiBehaviour& other) : UIBehaviour(other) {}

private:
    static inline engine::Ref<T> _ins;
};

}  // namespace ui
