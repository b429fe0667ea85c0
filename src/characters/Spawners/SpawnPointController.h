#pragma once
// A probe over a spawn point: whether no enemy stands in its trigger volume (false until an
// enemy has left it).
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class SpawnPointController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnContactStay(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  bool AreaFree() const { return _areaFree; }

 private:
  bool _areaFree = false;
};
