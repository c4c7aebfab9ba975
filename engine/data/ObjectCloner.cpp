/*
 * Copies a live object tree in two passes. CopyObject first walks the tree, makes the objects and
 * components and records original-to-copy pairs in map_; Clone then copies the bound fields,
 * looking references up in that map. The order matters: a field may refer to an object further on
 * in the tree, which has no copy until the walk is over. Both passes share errors_, and a single
 * entry there discards the whole copy.
 */
#include "engine/data/ObjectCloner.h"

#include "engine/data/FieldCollector.h"
#include "engine/data/TypeRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/UiRect.h"

namespace engine {

struct ObjectCloner::Pair {
  const Component* from;
  Component* to;
  const TypeInfo* info;
  std::string where;
};

namespace {

class CloneContext : public FieldCloneContext {
 public:
  CloneContext(std::vector<std::string>* errors, const TypeRegistry& types,
               const std::map<const Object*, Object*>& map)
      : FieldCloneContext(errors, &types), map_(map) {}
  // An object without an entry, such as one outside the tree, maps to itself, so the copy and the
  // original share it.
  Object* Map(Object* original) override {
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
  }

 private:
  const std::map<const Object*, Object*>& map_;
};

}  // namespace

SceneObject* ObjectCloner::Clone(const SceneObject& original, SceneObject* parent) {
  errors_.clear();
  map_.clear();
  std::vector<Pair> components;
  SceneObject* root = CopyObject(original, parent, original.Name(), components);
  CloneContext ctx(&errors_, types_, map_);
  for (const Pair& p : components) {
    ctx.SetWhere(p.where);
    Component& to = *p.to;
    Component& from = const_cast<Component&>(*p.from);
    CopyFieldsWith(
        [&](FieldVisitor& f, FieldVisitor& t) {
          p.info->fields(from, f);
          p.info->fields(to, t);
        },
        ctx);
    p.from->CopyTo(to);
    // Runs last, so the hook sees both the bound fields and whatever CopyTo added.
    FieldsSet(*p.info, to, ctx);
  }
  if (!errors_.empty()) {
    Engine::Current().DestroyImmediate(root);
    return nullptr;
  }
  return root;
}

SceneObject* ObjectCloner::CopyObject(const SceneObject& from, SceneObject* parent,
                                      const std::string& path, std::vector<Pair>& components) {
  Engine& engine = Engine::Current();
  const auto* fromRect = dynamic_cast<const UiRect*>(&from.transform());
  SceneObject* to = engine.CreateObject(
      from.Name(), parent,
      fromRect ? SceneObject::TransformKind::Ui : SceneObject::TransformKind::Spatial, true);
  map_[&from] = to;
  // The component loop below skips transforms, so they are mapped here; without this a reference
  // to a transform in the tree would still point into the original.
  map_[&from.transform()] = &to->transform();
  to->SetTag(from.Tag());
  to->SetLayer(from.Layer());
  Transform& t = to->transform();
  t.SetLocalPosition(from.transform().LocalPosition());
  t.SetLocalRotation(from.transform().LocalRotation());
  t.SetLocalScale(from.transform().LocalScale());
  if (fromRect != nullptr) {
    // The cast holds because the copy was created with the Ui kind on this same condition.
    auto& rect = static_cast<UiRect&>(t);
    rect.SetAnchors(fromRect->AnchorMin(), fromRect->AnchorMax());
    rect.SetPivot(fromRect->Pivot());
    rect.SetSizeDelta(fromRect->SizeDelta());
    rect.SetAnchoredPosition(fromRect->AnchoredPosition());
  }
  to->SetActive(from.ActiveSelf());

  for (const auto& c : from.Components()) {
    if (!c->IsAlive() || dynamic_cast<const Transform*>(c.get()) != nullptr) continue;
    std::string problem;
    const TypeInfo* info = types_.OfComponent(*c, problem);
    if (info == nullptr) {
      // The walk goes on after a problem so that one call reports them all; Clone destroys the
      // partial tree afterwards.
      errors_.push_back("cloning '" + path + "': " + problem + ", so it cannot be copied");
      continue;
    }
    Component* copy = to->AddComponent(info->makeComponent(), info->calls);
    copy->SetEnabled(c->Enabled());
    map_[c.get()] = copy;
    components.push_back({c.get(), copy, info, "cloning '" + path + "', component " + info->name});
  }
  for (const auto& child : from.Children()) {
    if (child->IsAlive()) CopyObject(*child, to, path + "/" + child->Name(), components);
  }
  return to;
}

}  // namespace engine
