#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation::json {

class JsonReader;
class JsonWriter;

namespace mapper_detail {
template <class T>
void WriteValue(const T& value, JsonWriter& writer, int depth);
template <class T>
bool ReadValue(JsonReader& reader, T& out);
}  // namespace mapper_detail

// One mapped member of T: a field, or a property made of a getter and/or a setter.
template <class T>
struct PropertyMetadata {
    std::string name;
    bool isField = false;
    bool readable = true;  // written only when readable
    std::function<void(const T&, JsonWriter&, int depth)> write;
    // Reads the member's value from the reader and stores it (a read-only property drops it).
    std::function<void(T&, JsonReader&)> read;
};

// The description of a mapped type: C++ has no reflection, so each mapped type declares its
// members once, in a function found next to the type:
//
//   void DescribeJson(ObjectMetadata<Player>& type) {
//       type.Property("Level", &Player::Level, &Player::SetLevel)  // getter and setter
//           .Property("Id", &Player::Id)                            // read-only
//           .Field("name", &Player::name);
//   }
//
// Properties are written before fields, each group in declaration order. A member left out of
// the description is invisible to the mapper both ways. T must be default-constructible.
template <class T>
class ObjectMetadata {
public:
    template <class M>
    ObjectMetadata& Field(std::string name, M T::*field) {
        PropertyMetadata<T> member{std::move(name), true, true, nullptr, nullptr};
        member.write = [field](const T& object, JsonWriter& writer, int depth) {
            mapper_detail::WriteValue(object.*field, writer, depth);
        };
        member.read = [field](T& object, JsonReader& reader) {
            M value{};
            mapper_detail::ReadValue(reader, value);
            object.*field = std::move(value);
        };
        fields_.push_back(std::move(member));
        return *this;
    }

    template <class Getter>
    ObjectMetadata& Property(std::string name, Getter getter) {
        using M = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        PropertyMetadata<T> member{std::move(name), false, true, nullptr, nullptr};
        member.write = [getter](const T& object, JsonWriter& writer, int depth) {
            mapper_detail::WriteValue(std::invoke(getter, object), writer, depth);
        };
        member.read = [](T&, JsonReader& reader) {
            M ignored{};
            mapper_detail::ReadValue(reader, ignored);
        };
        properties_.push_back(std::move(member));
        return *this;
    }

    template <class Getter, class Setter>
    ObjectMetadata& Property(std::string name, Getter getter, Setter setter) {
        Property(std::move(name), getter);
        properties_.back().read = MakeSetterRead<std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>>(setter);
        return *this;
    }

    // A property that is read but never written.
    template <class M, class Setter>
    ObjectMetadata& WriteOnlyProperty(std::string name, Setter setter) {
        properties_.push_back(PropertyMetadata<T>{std::move(name), false, false, nullptr, MakeSetterRead<M>(setter)});
        return *this;
    }

    // Properties first, then fields.
    [[nodiscard]] std::vector<const PropertyMetadata<T>*> Members() const {
        std::vector<const PropertyMetadata<T>*> members;
        for (const auto& property : properties_) members.push_back(&property);
        for (const auto& field : fields_) members.push_back(&field);
        return members;
    }
    [[nodiscard]] const PropertyMetadata<T>* Find(std::string_view name) const {
        for (const auto& property : properties_) {
            if (property.name == name) return &property;
        }
        for (const auto& field : fields_) {
            if (field.name == name) return &field;
        }
        return nullptr;
    }

private:
    template <class M, class Setter>
    static std::function<void(T&, JsonReader&)> MakeSetterRead(Setter setter) {
        return [setter](T& object, JsonReader& reader) {
            M value{};
            mapper_detail::ReadValue(reader, value);
            std::invoke(setter, object, std::move(value));
        };
    }

    std::vector<PropertyMetadata<T>> properties_;
    std::vector<PropertyMetadata<T>> fields_;
};

// Names of an enumeration's values, used where a value stands as a dictionary key:
//   void DescribeJson(EnumMetadata<Color>& type) { type.Value("Red", Color::Red).Value(...); }
template <class E>
class EnumMetadata {
public:
    EnumMetadata& Value(std::string name, E value) {
        values_.emplace_back(std::move(name), value);
        return *this;
    }
    [[nodiscard]] const std::vector<std::pair<std::string, E>>& Values() const { return values_; }

private:
    std::vector<std::pair<std::string, E>> values_;
};

template <class T>
concept JsonDescribed = std::is_class_v<T> && requires(ObjectMetadata<T>& type) { DescribeJson(type); };
template <class E>
concept JsonDescribedEnum = std::is_enum_v<E> && requires(EnumMetadata<E>& type) { DescribeJson(type); };

namespace mapper_detail {

// Each description is built once per type, on first use.
template <JsonDescribed T>
const ObjectMetadata<T>& ObjectMetadataOf() {
    static const ObjectMetadata<T> metadata = [] {
        ObjectMetadata<T> built;
        DescribeJson(built);
        return built;
    }();
    return metadata;
}

template <JsonDescribedEnum E>
const EnumMetadata<E>& EnumMetadataOf() {
    static const EnumMetadata<E> metadata = [] {
        EnumMetadata<E> built;
        DescribeJson(built);
        return built;
    }();
    return metadata;
}

}  // namespace mapper_detail
}  // namespace foundation::json
