// Object: the base of everything that signals can be bound to and handles can point at.
//
// An Object owns a small "life" token. Signals and ObjectRef handles keep only a weak view of
// that token, so they can tell that the object is gone instead of following a dangling
// pointer. Objects are neither copyable nor movable: their address is their identity.
// A class whose destructor does more than free its members (a node freeing its children)
// ends the token first, so nothing bound to the half-destroyed object runs meanwhile.
#pragma once

#include <memory>

namespace engine {

class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Expires the moment this object is destroyed, or sooner when it ends its life itself.
  std::weak_ptr<void> life() const { return life_; }

 protected:
  void life_end() { life_.reset(); }

 private:
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// A weak, typed handle to an Object: get() gives nullptr once the object is destroyed.
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(T* object)  // NOLINT(google-explicit-constructor): handles read like pointers
      : object_(object), life_(object ? object->life() : std::weak_ptr<void>()) {}

  T* get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& other) const { return get() == other.get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
