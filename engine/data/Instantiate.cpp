#include "engine/data/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/ObjectCloner.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

SceneObject* ParentObject(Transform* parent) {
  return parent ? &parent->sceneObject() : nullptr;
}

// A copy under a dormant parent wakes with that parent.
void WakeUnlessInsideDormant(SceneObject& root) {
  if (root.Parent() == nullptr || !root.Parent()->IsDormant()) Engine::Current().Awaken(root);
}

SceneObject* BuildTemplate(const Template& original, SceneObject* parent, const Vec3* position,
                           const Quat* rotation) {
  ObjectBuilder builder(original.Library(), original.File(), {original.Name()});
  builder.Add(original.Root(), parent);
  builder.Run();
  if (builder.Failed()) {
    Log::Error("Instantiate of the template '" + original.Name() + "' failed:");
    std::string failure = "the template '" + original.Name() + "' cannot be built:";
    for (const std::string& e : builder.Errors()) {
      Log::Error(e);
      failure += "\n    " + e;
    }
    original.Library().NoteBuildFailure(std::move(failure));
    builder.DestroyAll();
    return nullptr;
  }
  SceneObject* root = builder.Roots().front();
  root->SetName(root->Name() + "(Clone)");
  if (position) root->transform().SetLocalPosition(*position);
  if (rotation) root->transform().SetLocalRotation(*rotation);
  return root;
}

}  // namespace

SceneObject* BuildDormant(const Template& original, SceneObject* parent) {
  return BuildTemplate(original, parent, nullptr, nullptr);
}

SceneObject* Instantiate(const Template& original, Transform* parent) {
  SceneObject* root = BuildTemplate(original, ParentObject(parent), nullptr, nullptr);
  if (root) WakeUnlessInsideDormant(*root);
  return root;
}

SceneObject* Instantiate(const Template& original, Transform* parent, const Vec3& localPosition,
                         const Quat& localRotation) {
  SceneObject* root = BuildTemplate(original, ParentObject(parent), &localPosition, &localRotation);
  if (root) WakeUnlessInsideDormant(*root);
  return root;
}

SceneObject* Instantiate(const Ref<Template>& original, Transform* parent) {
  if (const Template* t = original.Get()) return Instantiate(*t, parent);
  Log::Error("Instantiate was given no template");
  return nullptr;
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent) {
  DataLibrary* data = DataLibrary::Find();
  if (data == nullptr) {
    Log::Error("Cloning '" + original.Name() + "' needs the data library's registered classes");
    return nullptr;
  }
  ObjectCloner cloner(data->Types());
  SceneObject* root = cloner.Clone(original, ParentObject(parent));
  if (root == nullptr) {
    for (const std::string& e : cloner.Errors()) Log::Error(e);
    return nullptr;
  }
  root->SetName(original.Name() + "(Clone)");
  WakeUnlessInsideDormant(*root);
  return root;
}

}  // namespace engine
