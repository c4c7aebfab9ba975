/*
 * Reads the build type from the Initializer on each call, caching nothing.
 */
#include "progression/debug/TestBuild.h"

#include "core/Initializer.h"

bool IsTestBuild() {
  const Initializer* initializer = Initializer::Instance();
  return initializer != nullptr && initializer->BuildType() == Initializer::BuildTypes::Test;
}
