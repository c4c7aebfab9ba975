/*
 * Defines the constructor and destructor where Scene and ObjectBuilder are complete types, which
 * destroying the unique_ptr members requires.
 */
#include "engine/scene/SceneLoadOperation.h"

#include "engine/data/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneLoadOperation::SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

SceneLoadOperation::~SceneLoadOperation() = default;

}  // namespace engine
