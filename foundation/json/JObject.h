#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/json/IToJson.h"
#include "foundation/json/JCollection.h"

namespace foundation::json {

// A map from member name to token that keeps the order in which members were first added
// (replacing a member keeps its place; enumeration, Keys, copies, merges and text follow it).
// Members are written, copied and merged under the object's own keys, so a token shared with
// another object keeps its place here whatever name it was stored under last.
class JObject final : public JCollection, public IToJson {
public:
    struct Member {
        std::string key;
        JTokenPtr value;  // never empty: an empty token is stored as a JNull
    };
    using const_iterator = std::vector<Member>::const_iterator;

    explicit JObject(SharedOnly) : JCollection(JType::Object) {}
    [[nodiscard]] static JObjectPtr Make() { return std::make_shared<JObject>(SharedOnly{}); }

    // The member, or a new JNone named by name (not stored).
    [[nodiscard]] JTokenPtr operator[](std::string_view name) const override;
    // The member named by the index's decimal text.
    [[nodiscard]] JTokenPtr operator[](int index) const override;
    // Adds or replaces the member (an empty token as a JNull) and names the token by it.
    void Set(std::string_view name, JTokenPtr token) override;
    void Set(int index, JTokenPtr token) override;
    // Set with a value passed through JToken::Create: Add("port", 8080), Add("tags", tagList).
    template <class V>
    void Add(std::string_view name, const V& value) {
        Set(name, JToken::Create(value));
    }
    // Removes the member if present.
    void Remove(std::string_view name);
    void Clear();

    [[nodiscard]] int Count() const override { return static_cast<int>(members_.size()); }
    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] const_iterator begin() const { return members_.begin(); }
    [[nodiscard]] const_iterator end() const { return members_.end(); }

    [[nodiscard]] JTokenPtr Copy() const override;
    // Lays other over this object: objects and arrays present on both sides merge recursively,
    // anything else of other replaces this member by a copy. Nothing is removed. Returns *this.
    JObject& Merge(const JObject& other);
    void Write(JsonWriter& writer) const override;
    [[nodiscard]] JObjectPtr ToJson() override;

    // The root when it is an object; an empty pointer for another root or no value. Malformed
    // text throws the reader's JsonException.
    [[nodiscard]] static JObjectPtr Parse(std::string_view text);
    // The root when it is an object, else a new empty object (def, in the second form).
    [[nodiscard]] static JObjectPtr OptParse(std::string_view text);
    [[nodiscard]] static JObjectPtr OptParse(std::string_view text, JObjectPtr def);

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Objects up to this size are searched in order; bigger ones keep a name index.
    static constexpr std::size_t IndexThreshold = 12;

    [[nodiscard]] JTokenPtr FindChild(std::string_view name) const override;
    [[nodiscard]] const Member* Find(std::string_view name) const;
    void Store(std::string_view name, JTokenPtr token);
    void RebuildIndex();

    std::vector<Member> members_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;  // name to position
};

}  // namespace foundation::json
