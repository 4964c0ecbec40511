#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace ui {

// Shows or hides objects, once when it wakes, by a yes/no query of another component: the
// query named FuncName of InvokeTarget's type (registered with RegisterQuery) is asked, and the
// targets are shown when its answer is `Show`. A missing query or one that does not answer yes
// or no logs an error and leaves the targets as they are.
//
//   ShowByFunc::RegisterQuery<ShopPanel>("HasOffers", [](ShopPanel& p) { return p.HasOffers(); });
class ShowByFunc : public engine::Behaviour {
public:
    void Awake() override;

    // Makes `name` a query of components whose type is exactly T.
    template <class T, class F>
    static void RegisterQuery(const std::string& name, F query) {
        Queries()[{std::type_index(typeid(T)), name}] = [query](engine::Component& target) -> std::any {
            return query(dynamic_cast<T&>(target));
        };
    }

    engine::Ref<engine::Component> InvokeTarget;
    std::string FuncName;
    bool Show = true;
    std::vector<engine::Ref<engine::SceneObject>> Targets;  // empty: this object

private:
    using Query = std::function<std::any(engine::Component&)>;
    static std::map<std::pair<std::type_index, std::string>, Query>& Queries();
};

}  // namespace ui
