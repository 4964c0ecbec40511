#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; `alive` drops the moment the object is destroyed.
struct LifeBlock {
    Object* target = nullptr;
    bool alive = true;
};
}  // namespace detail

// Base of everything that lives in a scene: scene objects and their components.
// Every object has an instance id, a name and a text form "name (Type)". Objects are never copied
// by assignment; a copy made by Instantiate gets its own id and its own life.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    [[nodiscard]] int GetInstanceID() const { return id_; }
    [[nodiscard]] virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // The unqualified type name of the most derived type, as shown in the text form.
    [[nodiscard]] std::string TypeName() const;
    // "name (Type)".
    [[nodiscard]] std::string ToString() const;
    // True from the moment Destroy was called on this object (or on its owner).
    [[nodiscard]] bool IsDestroyed() const { return !life_->alive; }

protected:
    explicit Object(std::string name = {});
    Object(const Object& other);  // new id and life, same name

private:
    template <class T>
    friend class Ref;
    friend class World;

    void MarkDestroyed() { life_->alive = false; }

    std::shared_ptr<detail::LifeBlock> life_;  // shared with every Ref to this object
    int id_;
    std::string name_;
};

}  // namespace engine
