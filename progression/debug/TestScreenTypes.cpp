/*
 * Ties each test screen's component class to a name in the type registry; here the names equal the
 * class names.
 */
#include "progression/debug/TestScreenTypes.h"

#include "engine/data/TypeRegistry.h"
#include "progression/debug/DebugADUI.h"
#include "progression/debug/ShaderTestSceneUI.h"
#include "progression/debug/TestUIButtons.h"

void RegisterTestScreenTypes(engine::TypeRegistry& types) {
  types.Register<TestUIButtons>("TestUIButtons");
  types.Register<ShaderTestSceneUI>("ShaderTestSceneUI");
  types.Register<DebugADUI>("DebugADUI");
}
