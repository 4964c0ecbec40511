/*
 * Turns objects on or off by a yes/no answer from another component. Awake looks the query up in
 * one shared table under the target's runtime type and FuncName, so the query must be registered
 * before this component wakes.
 */
#include "ui/widgets/ShowByFunc.h"

#include "engine/core/Debug.h"
#include "foundation/json/TypeName.h"

namespace ui {

// A function-local static is built on first use, so registrations made during static
// initialisation find it ready.
std::map<std::pair<std::type_index, std::string>, ShowByFunc::Query>& ShowByFunc::Queries() {
    static std::map<std::pair<std::type_index, std::string>, Query> queries;
    return queries;
}

void ShowByFunc::Awake() {
    if (!InvokeTarget || FuncName.empty()) return;
    engine::Component& target = *InvokeTarget;
    const std::string where = foundation::json::TypeName(typeid(target)) + "." + FuncName;
    const auto found = Queries().find({std::type_index(typeid(target)), FuncName});
    if (found == Queries().end()) {
        engine::Debug::LogError("ShowByFunc: " + where + " not found!");
        return;
    }
    const std::any answer = found->second(target);
    const bool* yes = std::any_cast<bool>(&answer);
    if (!yes) {
        engine::Debug::LogError("ShowByFunc: " + where + " should return bool!");
        return;
    }
    // With Show false the sense flips: an answer of false shows the targets, true hides them.
    const bool visible = *yes == Show;
    if (Targets.empty()) {
        sceneObject()->SetActive(visible);
        return;
    }
    for (const auto& object : Targets) {
        if (object) object->SetActive(visible);
    }
}

}  // namespace ui
