#pragma once

#include <algorithm>
#include <vector>

namespace dolgaran {

// Objects in play that somebody else owns. A thrower reuses its one projectile and that its one pickup, so adding what
// is already listed changes nothing.
template <typename T>
class BorrowedList {
 public:
  void Add(T& object) {
    if (std::find(objects.begin(), objects.end(), &object) == objects.end()) objects.push_back(&object);
  }

  // Calls `keep` on each object once, in order, and drops those for which it returns false.
  void KeepIf(auto keep) {
    std::erase_if(objects, [&](T* object) { return !keep(*object); });
  }

  auto begin() const { return objects.begin(); }
  auto end() const { return objects.end(); }
  auto size() const { return objects.size(); }
  bool empty() const { return objects.empty(); }

 private:
  std::vector<T*> objects;
};

}  // namespace dolgaran
