#pragma once

namespace dolgaran {

class Enemy;

// Told when a boss's power reaches 0, which ends the fight.
class IBossKoLogic {
 public:
  virtual void BossKo(Enemy& boss) = 0;

 protected:
  ~IBossKoLogic() = default;
};

}  // namespace dolgaran
