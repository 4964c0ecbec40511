/*
 * Checks copied object trees for pointers that still lead to the source tree or into the inside of
 * a template. The constructor hooks a callback into the world, which hands over the copy, the
 * original-to-twin pairs and the references found. Audit first judges those references, then scans
 * the raw memory of the copy's components for addresses inside forbidden allocations. Faults
 * accumulate as text for the test to read.
 */
#include "tests/support/CopyAudit.h"

#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace testing_support {
namespace {

using engine::Component;
using engine::Object;
using engine::SceneObject;

// Gives the object itself, or the owner of a component; null for other kinds of target.
const SceneObject* ObjectOf(const Object* target) {
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) return object;
    const auto* component = dynamic_cast<const Component*>(target);
    return component ? component->sceneObject() : nullptr;
}

// A template's root (and its components) may be named by a copy: that is how prefabs are held.
bool IsTemplateRoot(const SceneObject& object) { return object.IsTemplate() && !object.transform()->parent(); }

// Where a pointer may not point: the memory of every original object and of every template
// object but the roots, from its start to the end of its allocation.
class ForbiddenMemory {
public:
    void Add(const Object& object, std::string what) {
        // Casting to void pointer yields the start of the complete object, whatever base the
        // reference names. malloc_usable_size needs exactly that address, the one the allocator
        // returned.
        const auto* start = static_cast<const char*>(dynamic_cast<const void*>(&object));
        const size_t size = malloc_usable_size(const_cast<char*>(start));
        ranges_[reinterpret_cast<std::uintptr_t>(start)] = {size, std::move(what)};
    }
    [[nodiscard]] const std::string* Find(std::uintptr_t word) const {
        // Takes the last range starting at or below the word and tests its end. For a range at
        // 1000 of 64 bytes, 1063 is found and 1064 is not.
        auto after = ranges_.upper_bound(word);
        if (after == ranges_.begin()) return nullptr;
        auto at = std::prev(after);
        return word < at->first + at->second.first ? &at->second.second : nullptr;
    }

private:
    std::map<std::uintptr_t, std::pair<size_t, std::string>> ranges_;
};

void AddObjectAndComponents(ForbiddenMemory& memory, const SceneObject& object, const std::string& what) {
    memory.Add(object, what + " " + object.ToString());
    for (const auto& component : object.components()) memory.Add(*component, what + " " + component->ToString());
}

void CollectTree(const SceneObject& object, std::vector<const SceneObject*>& out) {
    out.push_back(&object);
    for (const engine::Transform* child : object.transform()->children()) CollectTree(*child->sceneObject(), out);
}

}  // namespace

CopyAudit::CopyAudit() : world_(engine::Engine::Current().world()) {
    // The callback captures this object, which is why copying is deleted and the destructor must
    // unhook it.
    world_.SetCopyAudit([this](const SceneObject& copy, const engine::detail::CopyMap& pairs,
                               const std::vector<const Object*>& references) { Audit(copy, pairs, references); });
}

CopyAudit::~CopyAudit() { world_.SetCopyAudit(nullptr); }

void CopyAudit::Audit(const SceneObject& copy, const engine::detail::CopyMap& pairs,
                      const std::vector<const Object*>& references) {
    ++copies_;
    const std::string of = "copy " + copy.name() + ": ";
    for (const Object* target : references) {
        ++references_;
        // A null reference is counted as seen but cannot be at fault.
        if (!target) continue;
        // Tested before the template rule, so a target in the source tree is reported once even
        // when that tree is itself a template.
        if (pairs.Contains(target)) {
            faults_.push_back(of + "a reference names the original's " + target->ToString());
            continue;
        }
        const SceneObject* owner = ObjectOf(target);
        if (owner && owner->IsTemplate() && !IsTemplateRoot(*owner))
            faults_.push_back(of + "a reference names the template object " + target->ToString());
    }

    ForbiddenMemory forbidden;
    // Originals are forbidden even at the root: the exemption for template roots applies to
    // templates other than the one copied.
    for (const auto& [original, twin] : pairs.pairs()) forbidden.Add(*original, "the original's " + original->ToString());
    // Skipping paired objects keeps their "the original's" label, which adding them again would
    // overwrite.
    for (const auto& object : engine::Engine::Current().templates().objects())
        if (!IsTemplateRoot(*object) && !pairs.Contains(object.get())) AddObjectAndComponents(forbidden, *object, "template");

    std::vector<const SceneObject*> tree;
    CollectTree(copy, tree);
    for (const SceneObject* object : tree) {
        for (const auto& component : object->components()) {
            const auto* start = static_cast<const char*>(dynamic_cast<const void*>(component.get()));
            const size_t size = malloc_usable_size(const_cast<char*>(start));
            // Steps through the component's own allocation in pointer-sized slots, at offsets 0,
            // 8, 16 with 8-byte pointers. Separate buffers that a component owns are not followed.
            for (size_t at = 0; at + sizeof(std::uintptr_t) <= size; at += sizeof(std::uintptr_t)) {
                std::uintptr_t word;
                // Copying the bytes reads the slot as a number whatever type is stored there.
                std::memcpy(&word, start + at, sizeof word);
                if (const std::string* what = forbidden.Find(word))
                    faults_.push_back(of + component->ToString() + " holds a pointer at byte " + std::to_string(at) +
                                      " into " + *what);
            }
        }
    }
}

}  // namespace testing_support
