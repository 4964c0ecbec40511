#include "engine/core/Debug.h"

int main() {
    engine::Debug::Log("brickfield");
    return 0;
}
