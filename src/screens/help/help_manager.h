#pragma once

#include "host/object.h"

namespace dolgaran {

class GameProperty;

// Draws the help pages. Those about the story-free mode exist only once it has been unlocked.
class HelpManager {
 public:
  explicit HelpManager(const GameProperty& property);

  int GetPageCount() const { return pageMaxCount; }
  // Side by side: each page lies one view's width to the right of the one before.
  void DrawPages(Canvas pageAllCanvas) const;

 private:
  const GameProperty& gameProperty;
  int pageMaxCount;
};

}  // namespace dolgaran
