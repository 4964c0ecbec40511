#pragma once

#include "engine/core/NumberText.h"

namespace foundation::json {

// JSON reads and writes numbers with the engine's locale-free number text.
namespace number_text = engine::number_text;

}  // namespace foundation::json
