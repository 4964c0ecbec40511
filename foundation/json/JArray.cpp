#include "foundation/json/JArray.h"

#include <stdexcept>

#include "foundation/json/JNull.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/NumberText.h"

namespace foundation::json {

void JArray::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw JIndexOutOfRangeException::ForIndex(index, Count(), Name());
}

JTokenPtr JArray::operator[](int index) const {
    CheckIndex(index);
    return list_[static_cast<std::size_t>(index)];
}

JTokenPtr JArray::operator[](std::string_view name) const {
    const auto index = number_text::ParseInt32(name);
    if (!index) ThrowInvalid("Get[string]");
    return (*this)[*index];
}

void JArray::Set(int index, JTokenPtr token) {
    CheckIndex(index);
    list_[static_cast<std::size_t>(index)] = token ? std::move(token) : std::make_shared<JNull>();
}

void JArray::Set(std::string_view name, JTokenPtr token) {
    const auto index = number_text::ParseInt32(name);
    if (!index) ThrowInvalid("Set[string]");
    Set(*index, std::move(token));
}

JTokenPtr JArray::FindChild(std::string_view name) const {
    const auto index = number_text::ParseInt32(name);
    if (!index || *index < 0 || *index >= Count()) return nullptr;
    return list_[static_cast<std::size_t>(*index)];
}

JTokenPtr JArray::First() const { return list_.empty() ? nullptr : list_.front(); }
JTokenPtr JArray::Last() const { return list_.empty() ? nullptr : list_.back(); }

void JArray::Insert(int index, JTokenPtr token) {
    if (index < 0 || index > Count()) throw std::out_of_range("JArray::Insert index out of range");
    list_.insert(list_.begin() + index, token ? std::move(token) : std::make_shared<JNull>());
}

bool JArray::Remove(const JTokenPtr& token) {
    const int index = IndexOf(token);
    if (index < 0) return false;
    list_.erase(list_.begin() + index);
    return true;
}

void JArray::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("JArray::RemoveAt index out of range");
    list_.erase(list_.begin() + index);
}

int JArray::IndexOf(const JTokenPtr& token) const {
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (JToken::Equals(list_[i], token)) return static_cast<int>(i);
    }
    return -1;
}

JTokenPtr JArray::Copy() const {
    auto copy = JArray::Make();
    copy->list_.reserve(list_.size());
    for (const JTokenPtr& element : list_) copy->list_.push_back(element->Copy());
    return copy;
}

JArray& JArray::Merge(const JArray& other) {
    if (&other == this) return *this;
    for (std::size_t i = 0; i < other.list_.size(); ++i) {
        const JTokenPtr& incoming = other.list_[i];
        if (i >= list_.size()) {
            list_.push_back(incoming->Copy());
        } else if (list_[i]->IsObject() && incoming->IsObject()) {
            static_cast<JObject&>(*list_[i]).Merge(static_cast<const JObject&>(*incoming));
        } else if (list_[i]->IsArray() && incoming->IsArray()) {
            static_cast<JArray&>(*list_[i]).Merge(static_cast<const JArray&>(*incoming));
        } else {
            list_[i] = incoming->Copy();
        }
    }
    return *this;
}

void JArray::Write(JsonWriter& writer) const {
    writer.WriteArrayStart();
    for (const JTokenPtr& element : list_) element->Write(writer);
    writer.WriteArrayEnd();
}

JArrayPtr JArray::Parse(std::string_view text) {
    const JTokenPtr root = JToken::Parse(text);
    return root ? root->GetArray() : nullptr;
}

JArrayPtr JArray::OptParse(std::string_view text) {
    JArrayPtr parsed = OptParse(text, nullptr);
    return parsed ? parsed : JArray::Make();
}

JArrayPtr JArray::OptParse(std::string_view text, JArrayPtr def) {
    try {
        const JArrayPtr parsed = Parse(text);
        return parsed ? parsed : def;
    } catch (const std::exception&) {
        return def;
    }
}

}  // namespace foundation::json
