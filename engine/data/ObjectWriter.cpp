/*
 * Turns a live object tree into a JSON entry in three passes: number hands out ids, write builds
 * the nested entries, and DropUnusedIds strips the ids nothing refers to. WriteContext links the
 * passes: while fields are written it looks up ids and notes in used which ones were asked for.
 * Problems gather in errors_ and writing goes on, so a result is returned even when components had
 * to be left out.
 */
#include "engine/data/ObjectWriter.h"

#include <functional>
#include <map>
#include <set>

#include "engine/data/JsonFieldWriter.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"

namespace engine {

using Json = nlohmann::json;

namespace {

class WriteContext : public FieldWriteContext {
 public:
  WriteContext(std::vector<std::string>* errors, const TypeRegistry& types,
               const std::map<const Object*, std::string>& ids, std::set<std::string>& used)
      : FieldWriteContext(errors, &types), ids_(ids), used_(used) {}

  // A transform has no id of its own, so a reference to one yields the id of its scene object. An
  // object that was not numbered gives nullopt and leaves used unchanged.
  std::optional<std::string> LocalIdOf(const Object& object) override {
    const Object* key = &object;
    if (auto* t = dynamic_cast<const Transform*>(key)) key = &t->sceneObject();
    auto it = ids_.find(key);
    if (it == ids_.end()) return std::nullopt;
    used_.insert(it->second);
    return it->second;
  }

 private:
  const std::map<const Object*, std::string>& ids_;
  std::set<std::string>& used_;
};

Json Vec(const Vec3& v) {
  return Json::array({v.x, v.y, v.z});
}
Json Vec(const Vec2& v) {
  return Json::array({v.x, v.y});
}

// Object and component entries share the id key, so one function recurses through both. It needs
// the finished tree, since a component written late may refer to an object written early.
void DropUnusedIds(Json& entry, const std::set<std::string>& used) {
  if (auto it = entry.find("id"); it != entry.end() && used.count(it->get<std::string>()) == 0) {
    entry.erase(it);
  }
  if (auto it = entry.find("components"); it != entry.end()) {
    for (Json& c : *it) DropUnusedIds(c, used);
  }
  if (auto it = entry.find("children"); it != entry.end()) {
    for (Json& c : *it) DropUnusedIds(c, used);
  }
}

}  // namespace

Json ObjectWriter::Write(const SceneObject& root) {
  errors_.clear();
  // Every object and component gets an id first, so references may point
  // anywhere in the tree.
  std::map<const Object*, std::string> ids;
  // Ids count up depth first, an object's components before its children: a root with two
  // components and one child gets 1, its components 2 and 3, the child 4. Transforms take no
  // number.
  std::function<void(const SceneObject&)> number = [&](const SceneObject& o) {
    ids.emplace(&o, std::to_string(ids.size() + 1));
    for (const auto& c : o.Components()) {
      if (dynamic_cast<const Transform*>(c.get()) == nullptr) {
        ids.emplace(c.get(), std::to_string(ids.size() + 1));
      }
    }
    for (const auto& child : o.Children()) {
      if (child->IsAlive()) number(*child);
    }
  };
  number(root);

  std::set<std::string> used;
  WriteContext ctx(&errors_, types_, ids, used);
  std::function<Json(const SceneObject&, const std::string&)> write = [&](const SceneObject& o,
                                                                          const std::string& path) {
    Json e = Json::object();
    e["id"] = ids.at(&o);
    e["name"] = o.Name();
    // From here to the scale, a value equal to its default is left out: an object on layer 0 at
    // scale (1, 1, 1) has neither key.
    if (!o.ActiveSelf()) e["active"] = false;
    if (o.Tag() != "Untagged") e["tag"] = o.Tag();
    if (o.Layer() != 0) e["layer"] = o.Layer();
    const Transform& t = o.transform();
    if (t.LocalPosition() != Vec3(0.0f)) e["position"] = Vec(t.LocalPosition());
    if (t.LocalRotation() != IdentityQuat()) e["rotation"] = Vec(t.LocalEulerAngles());
    if (t.LocalScale() != Vec3(1.0f)) e["scale"] = Vec(t.LocalScale());
    if (const auto* r = dynamic_cast<const UiRect*>(&t)) {
      // Unlike the keys above, this one is written for every UiRect, whatever its values.
      e["ui"] = {{"anchorMin", Vec(r->AnchorMin())},
                 {"anchorMax", Vec(r->AnchorMax())},
                 {"pivot", Vec(r->Pivot())},
                 {"anchoredPosition", Vec(r->AnchoredPosition())},
                 {"sizeDelta", Vec(r->SizeDelta())}};
    }
    Json components = Json::array();
    for (const auto& c : o.Components()) {
      if (!c->IsAlive() || dynamic_cast<const Transform*>(c.get()) != nullptr) continue;
      std::string problem;
      const TypeInfo* info = types_.OfComponent(*c, problem);
      if (info == nullptr) {
        errors_.push_back("writing '" + path + "': " + problem);
        continue;
      }
      Json entry = {{"type", info->name}, {"id", ids.at(c.get())}};
      if (!c->Enabled()) entry["enabled"] = false;
      Json fields = Json::object();
      ctx.SetWhere("writing '" + path + "', component " + info->name);
      JsonFieldWriter writer(fields, ctx);
      // The cast is needed because the binding takes a non-const component: the same function also
      // sets fields when a tree is cloned.
      info->fields(const_cast<Component&>(*c), writer);
      if (!fields.empty()) entry["fields"] = std::move(fields);
      components.push_back(std::move(entry));
    }
    if (!components.empty()) e["components"] = std::move(components);
    Json children = Json::array();
    for (const auto& child : o.Children()) {
      if (child->IsAlive()) children.push_back(write(*child, path + "/" + child->Name()));
    }
    if (!children.empty()) e["children"] = std::move(children);
    return e;
  };
  Json out = write(root, root.Name());
  DropUnusedIds(out, used);
  return out;
}

}  // namespace engine
