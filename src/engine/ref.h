// Checked handles to scene objects. Everything kept across frames holds a Ref<T>, which reads as empty once its
// target has been destroyed (an inactive target is still live), so callbacks never touch freed memory.
#pragma once

#include <memory>

namespace engine {

// Shared between an object and every handle to it; the object clears it when it is freed.
struct LifeToken {
  bool alive = true;
};

// Base of everything a Ref can point at: nodes and components.
class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { token_->alive = false; }

  const std::shared_ptr<LifeToken>& Token() const { return token_; }
  // True from the Destroy call until the object is freed at the end of the frame.
  bool IsDestroying() const { return destroying_; }

 protected:
  friend class World;
  std::shared_ptr<LifeToken> token_;
  bool destroying_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): a null handle reads naturally
  Ref(T* target)          // NOLINT(google-explicit-constructor)
      : ptr_(target), token_(target ? target->Token() : nullptr) {}
  Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT(google-explicit-constructor)

  T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

// A handle-aware dynamic cast: empty when the target is gone or of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
  return Ref<T>(dynamic_cast<T*>(from.Get()));
}

}  // namespace engine
