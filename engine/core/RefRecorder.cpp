/*
 * Stops recording, then runs each reference's stored callback; the results come in unspecified map
 * order and the recorder ends empty.
 */
#include "engine/core/RefRecorder.h"


namespace engine::detail {

std::vector<const Object*> RefRecorder::RetargetAll(const CopyMap& copies) {
    Stop();
    std::vector<const Object*> targets;
    targets.reserve(references_.size());
    for (auto& [reference, retarget] : references_) targets.push_back(retarget(reference, copies));
    references_.clear();
    return targets;
}

}  // namespace engine::detail
