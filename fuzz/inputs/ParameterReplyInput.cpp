// The remote parameter file: the key-value list reply and the version gate's comparison.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "startup/flow/License.h"
#include "startup/records/SaverLoaderObjectBase.h"

namespace fuzz {

void ParameterReply(std::string_view bytes) {
  FuzzServices services;
  const auto params = SaverLoaderObjectBase::FromJson(bytes);
  Check(SaverLoaderObjectBase::FromJson(SaverLoaderObjectBase::ToJson(params)) == params,
        "a parameter list changes when written again");
  auto minimum = SaverLoaderObjectBase::Find(params, "minversionandroid");
  if (!minimum) return;
  (void)License::NeedUpdate("1.0.0", *minimum);
  (void)License::NeedUpdate(*minimum, "1.0.0");
  if (auto same = License::NeedUpdate(*minimum, *minimum)) Check(!*same, "a version is older than itself");
}

}  // namespace fuzz
