#include "foundation/json/JObject.h"

#include "foundation/json/JArray.h"
#include "foundation/json/JNull.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/NumberText.h"

namespace foundation::json {

const JObject::Member* JObject::Find(std::string_view name) const {
    if (!index_.empty()) {
        const auto found = index_.find(name);
        return found == index_.end() ? nullptr : &members_[found->second];
    }
    for (const Member& member : members_) {
        if (member.key == name) return &member;
    }
    return nullptr;
}

JTokenPtr JObject::FindChild(std::string_view name) const {
    const Member* member = Find(name);
    return member != nullptr ? member->value : nullptr;
}

JTokenPtr JObject::operator[](std::string_view name) const {
    const Member* member = Find(name);
    return member != nullptr ? member->value : std::make_shared<JNone>(std::string(name));
}

JTokenPtr JObject::operator[](int index) const { return (*this)[number_text::IntegerText(index)]; }

void JObject::Set(std::string_view name, JTokenPtr token) { Store(name, std::move(token)); }

void JObject::Set(int index, JTokenPtr token) { Store(number_text::IntegerText(index), std::move(token)); }

void JObject::Store(std::string_view name, JTokenPtr token) {
    if (!token) token = std::make_shared<JNull>();
    token->name_ = std::string(name);
    if (const Member* existing = Find(name)) {
        members_[static_cast<std::size_t>(existing - members_.data())].value = std::move(token);
        return;
    }
    members_.push_back(Member{std::string(name), std::move(token)});
    if (!index_.empty()) {
        index_.emplace(members_.back().key, members_.size() - 1);
    } else if (members_.size() > IndexThreshold) {
        RebuildIndex();
    }
}

void JObject::RebuildIndex() {
    index_.clear();
    if (members_.size() <= IndexThreshold) return;
    index_.reserve(members_.size());
    for (std::size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i].key, i);
}

void JObject::Remove(std::string_view name) {
    const Member* member = Find(name);
    if (member == nullptr) return;
    members_.erase(members_.begin() + (member - members_.data()));
    RebuildIndex();
}

void JObject::Clear() {
    members_.clear();
    index_.clear();
}

std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(members_.size());
    for (const Member& member : members_) keys.push_back(member.key);
    return keys;
}

JTokenPtr JObject::Copy() const {
    auto copy = JObject::Make();
    copy->members_.reserve(members_.size());
    for (const Member& member : members_) copy->Store(member.key, member.value->Copy());
    return copy;
}

JObject& JObject::Merge(const JObject& other) {
    if (&other == this) return *this;
    for (const Member& incoming : other.members_) {
        const JTokenPtr mine = FindChild(incoming.key);
        if (mine && mine->IsObject() && incoming.value->IsObject()) {
            static_cast<JObject&>(*mine).Merge(static_cast<const JObject&>(*incoming.value));
        } else if (mine && mine->IsArray() && incoming.value->IsArray()) {
            static_cast<JArray&>(*mine).Merge(static_cast<const JArray&>(*incoming.value));
        } else {
            Store(incoming.key, incoming.value->Copy());
        }
    }
    return *this;
}

void JObject::Write(JsonWriter& writer) const {
    writer.WriteObjectStart();
    for (const Member& member : members_) {
        writer.WritePropertyName(member.key);
        member.value->Write(writer);
    }
    writer.WriteObjectEnd();
}

JObjectPtr JObject::ToJson() { return AsObject(); }

JObjectPtr JObject::Parse(std::string_view text) {
    const JTokenPtr root = JToken::Parse(text);
    return root ? root->GetObject() : nullptr;
}

JObjectPtr JObject::OptParse(std::string_view text) {
    JObjectPtr parsed = OptParse(text, nullptr);
    return parsed ? parsed : JObject::Make();
}

JObjectPtr JObject::OptParse(std::string_view text, JObjectPtr def) {
    try {
        const JObjectPtr parsed = Parse(text);
        return parsed ? parsed : def;
    } catch (const std::exception&) {
        return def;
    }
}

}  // namespace foundation::json
