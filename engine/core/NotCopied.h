#pragma once

namespace engine {

// A member that a copy of its holder does not take along: the copy starts with a fresh T. This is
// how a component says that it holds something outside itself, such as a Box2D body or a backend
// texture: Instantiate copies components through their copy constructors, and two components
// sharing one such resource would free it twice. Assigning a fresh value (`link = {}`) resets it.
//
//   NotCopied<Link> link_;   // the Box2D side, made when the component is enabled
template <class T>
struct NotCopied : T {
    NotCopied() = default;
    NotCopied(const NotCopied&) : T() {}
    NotCopied(NotCopied&&) = default;
    NotCopied& operator=(const NotCopied&) = delete;
    NotCopied& operator=(NotCopied&&) = default;
};

}  // namespace engine
