#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

// How the object mapper sees a C++ type: missing-able wrappers, sequences, dictionaries, and the
// scalar types the reader and writer carry themselves.
namespace foundation::json::mapper_traits {

template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {
    using Inner = T;
};

template <class T>
struct Shared : std::false_type {};
template <class T>
struct Shared<std::shared_ptr<T>> : std::true_type {
    using Inner = T;
};

template <class T>
struct Sequence : std::false_type {};
template <class E, class A>
struct Sequence<std::vector<E, A>> : std::true_type {};
template <class E, class A>
struct Sequence<std::list<E, A>> : std::true_type {};
template <class E, class A>
struct Sequence<std::deque<E, A>> : std::true_type {};

template <class T>
struct Dictionary : std::false_type {};
template <class K, class V, class C, class A>
struct Dictionary<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct Dictionary<std::unordered_map<K, V, H, E, A>> : std::true_type {};

// Types the writer has an operation of its own for, in the order they are tested.
template <class T>
inline constexpr bool WriterScalar =
    std::is_same_v<T, std::string> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t>;

}  // namespace foundation::json::mapper_traits
