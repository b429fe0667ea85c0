// The searchable container over its box: search once, then open at once, also when the box
// comes back searched from a saved state.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/containers/ContainerObject.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

struct OpenCase {
  const char* what;
  float interactionTime;
  bool searchedBefore;  // the box's FirstCheck was cleared, as a restored searched box has it
  int openingsAtOnce;
};

class ContainerObjectTest : public vorlane::testing::EngineFixture,
                            public ::testing::WithParamInterface<OpenCase> {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_P(ContainerObjectTest, opens_at_once_or_after_its_search) {
  const OpenCase& c = GetParam();
  engine::GameObject* o = engine.CreateObject("Crate");
  auto* box = o->AddComponent<Velkin::Pallimor::BoxTrigger>();
  auto* container = o->AddComponent<ContainerObject>();
  container->InteractionTime = c.interactionTime;
  EXPECT_TRUE(box->FirstCheck()) << "a container starts unsearched";
  if (c.searchedBefore) box->FirstCheck(false);
  Frames(1);
  container->ApplyIteraction();
  EXPECT_EQ(container->openings, c.openingsAtOnce);
  Frames(130);
  EXPECT_EQ(container->openings, 1);
  EXPECT_EQ(container->IsCheked, c.searchedBefore || c.interactionTime > 0);
  if (c.interactionTime > 0) {
    EXPECT_FALSE(box->FirstCheck()) << "the search is kept in the box";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainerObjectTest,
                         ::testing::Values(OpenCase{"unsearched_with_a_search_time", 2, false, 0},
                                           OpenCase{"searched_on_an_earlier_visit", 2, true, 1},
                                           OpenCase{"no_search_time", 0, false, 1}),
                         vorlane::testing::CaseNames([](const OpenCase& c) { return std::string(c.what); }));

}  // namespace
