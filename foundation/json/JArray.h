#pragma once

#include <ranges>
#include <string_view>
#include <vector>

#include "foundation/json/JCollection.h"

namespace foundation::json {

// An ordered list of tokens. Elements are not named by the array.
class JArray final : public JCollection {
public:
    using const_iterator = std::vector<JTokenPtr>::const_iterator;

    explicit JArray(SharedOnly) : JCollection(JType::Array) {}
    [[nodiscard]] static JArrayPtr Make() { return std::make_shared<JArray>(SharedOnly{}); }
    // An array of the range's elements, each passed through JToken::Create.
    template <std::ranges::range R>
    [[nodiscard]] static JArrayPtr Make(const R& range) {
        JArrayPtr array = Make();
        array->AddRange(range);
        return array;
    }

    [[nodiscard]] int Count() const override { return static_cast<int>(list_.size()); }
    // Throws JIndexOutOfRangeException outside 0..Count-1.
    [[nodiscard]] JTokenPtr operator[](int index) const override;
    // A name that reads as an integer is a position; any other name throws JInvalidTypeException.
    [[nodiscard]] JTokenPtr operator[](std::string_view name) const override;
    void Set(int index, JTokenPtr token) override;
    void Set(std::string_view name, JTokenPtr token) override;

    // The first or last element; an empty pointer for an empty array.
    [[nodiscard]] JTokenPtr First() const;
    [[nodiscard]] JTokenPtr Last() const;
    // Appends a value passed through JToken::Create (an empty token becomes a JNull).
    template <class V>
    void Add(const V& value) {
        list_.push_back(JToken::Create(value));
    }
    template <std::ranges::range R>
    void AddRange(const R& range) {
        for (const auto& element : range) Add(element);
    }
    // Inserts before index; throws std::out_of_range outside 0..Count.
    void Insert(int index, JTokenPtr token);
    // Removes the first element equal to the token by token equality; whether one was removed.
    bool Remove(const JTokenPtr& token);
    // Throws std::out_of_range outside the array.
    void RemoveAt(int index);
    // By token equality; -1 when absent.
    [[nodiscard]] int IndexOf(const JTokenPtr& token) const;
    [[nodiscard]] bool Contains(const JTokenPtr& token) const { return IndexOf(token) >= 0; }
    void Clear() { list_.clear(); }
    [[nodiscard]] const_iterator begin() const { return list_.begin(); }
    [[nodiscard]] const_iterator end() const { return list_.end(); }

    [[nodiscard]] JTokenPtr Copy() const override;
    // Position by position: containers of the same kind merge, anything else is replaced by a
    // copy, and the extra elements of other are appended as copies. Returns *this.
    JArray& Merge(const JArray& other);
    void Write(JsonWriter& writer) const override;

    // As for JObject, with an array as the wanted root and a new empty array as the fallback.
    [[nodiscard]] static JArrayPtr Parse(std::string_view text);
    [[nodiscard]] static JArrayPtr OptParse(std::string_view text);
    [[nodiscard]] static JArrayPtr OptParse(std::string_view text, JArrayPtr def);

private:
    [[nodiscard]] JTokenPtr FindChild(std::string_view name) const override;
    void CheckIndex(int index) const;

    std::vector<JTokenPtr> list_;
};

}  // namespace foundation::json
