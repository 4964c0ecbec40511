/*
 * Gives each object its id, its name and a shared life block through which handles can learn that
 * it is gone.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

namespace engine {
namespace {

int NextInstanceId() {
    // Relaxed order is enough: ids only need to be distinct, and no other data is published
    // through the counter.
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Object::Object(std::string name)
    : life_(std::make_shared<detail::LifeBlock>()), id_(NextInstanceId()), name_(std::move(name)) {
    life_->target = this;
}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
    life_->alive = false;
    // Handles may keep the block alive longer than the object, so the pointer is cleared.
    life_->target = nullptr;
}

std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Strip namespaces but keep template arguments intact: "engine::Pool<Fx>" -> "Pool<Fx>".
    size_t angle = full.find('<');
    // Searching backwards from the first '<' skips any "::" inside template arguments:
    // "engine::Pool<engine::Fx>" gives "Pool<engine::Fx>".
    size_t cut = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

std::string Object::ToString() const { return name() + " (" + TypeName() + ")"; }

}  // namespace engine
