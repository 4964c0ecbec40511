#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace testing_support {

// Watches every tree copy made in the running engine's live world and collects the faults of
// each: a reference of the copy (a Ref it holds, or a pointer-sized word inside one of its
// components) that points into the tree it was copied from, or into the template store other
// than at a template's root (how a component names a template to copy).
class CopyAudit {
public:
    CopyAudit();
    ~CopyAudit();
    CopyAudit(const CopyAudit&) = delete;
    CopyAudit& operator=(const CopyAudit&) = delete;

    [[nodiscard]] const std::vector<std::string>& faults() const { return faults_; }
    [[nodiscard]] int copiesSeen() const { return copies_; }
    // References of all copies seen that were checked (Refs only).
    [[nodiscard]] int referencesSeen() const { return references_; }

private:
    void Audit(const engine::SceneObject& copy, const engine::detail::CopyMap& pairs,
               const std::vector<const engine::Object*>& references);

    engine::World& world_;
    std::vector<std::string> faults_;
    int copies_ = 0;
    int references_ = 0;
};

}  // namespace testing_support
