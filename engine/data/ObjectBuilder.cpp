#include "engine/data/ObjectBuilder.h"

#include <algorithm>
#include <climits>
#include <set>

#include "engine/data/DataLibrary.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/UiRect.h"

namespace engine {

using Json = nlohmann::json;

namespace {

const std::set<std::string, std::less<>> kPlainKeys = {"id",    "name",       "active",   "tag",
                                                       "layer", "position",   "rotation", "scale",
                                                       "ui",    "components", "children"};
const std::set<std::string, std::less<>> kInstanceKeys = {
    "id",       "template", "name",  "active", "tag",       "layer",
    "position", "rotation", "scale", "ui",     "overrides", "children"};
const std::set<std::string, std::less<>> kComponentKeys = {"type", "id", "enabled", "fields"};
const std::set<std::string, std::less<>> kOverrideKeys = {"path", "type", "fields"};

// The values an object entry may set on its object.
struct ObjectValues {
  bool active = true;
  std::string tag;
  int layer = 0;
  Vec3 position{0.0f};
  Quat rotation = IdentityQuat();
  Vec3 scale{1.0f};

  explicit ObjectValues(const SceneObject& o)
      : active(o.ActiveSelf()),
        tag(o.Tag()),
        layer(o.Layer()),
        position(o.transform().LocalPosition()),
        rotation(o.transform().LocalRotation()),
        scale(o.transform().LocalScale()) {}

  void Fields(FieldVisitor& v) {
    v.Field("active", active);
    v.Field("tag", tag);
    v.Field("layer", layer);
    v.Field("position", position);
    v.Field("rotation", rotation);
    v.Field("scale", scale);
  }
};

struct UiValues {
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;

  explicit UiValues(const UiRect& r)
      : anchorMin(r.AnchorMin()),
        anchorMax(r.AnchorMax()),
        pivot(r.Pivot()),
        anchoredPosition(r.AnchoredPosition()),
        sizeDelta(r.SizeDelta()) {}

  void Fields(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
  }
};

std::string JoinChain(const std::vector<std::string>& chain, const std::string& last) {
  std::string out;
  for (const std::string& c : chain) out += c + " > ";
  return out + last;
}

}  // namespace

// Reading fields inside one file: local ids resolve among the objects and
// components built so far by this builder.
class ObjectBuilder::Context : public FieldReadContext {
 public:
  explicit Context(ObjectBuilder& b) : FieldReadContext(&b.errors_, &b.data_.Types()), b_(b) {}

  Object* FindLocal(std::string_view id) override {
    auto it = b_.ids_.find(id);
    Object* found = it == b_.ids_.end() ? nullptr : it->second.Get();
    if (found == nullptr)
      Error("there is no object or component with id '" + std::string(id) + "' in " + b_.file_);
    return found;
  }
  Asset* FindAsset(std::string_view name) override { return b_.data_.FindAsset(name); }
  Template* FindTemplate(std::string_view name) override { return b_.data_.FindTemplate(name); }

 private:
  ObjectBuilder& b_;
};

ObjectBuilder::ObjectBuilder(const DataLibrary& data, std::string file,
                             std::vector<std::string> templateChain)
    : data_(data), file_(std::move(file)), chain_(std::move(templateChain)) {}

ObjectBuilder::~ObjectBuilder() = default;

void ObjectBuilder::Add(const Json& entry, SceneObject* parent, Scene* scene) {
  total_ += CountUnits(entry);
  roots_.emplace_back();
  stack_.push_front(Node{&entry, Ref<SceneObject>(parent), parent != nullptr, scene, "",
                         static_cast<int>(roots_.size()) - 1});
}

int ObjectBuilder::CountUnits(const Json& entry) const {
  int units = 1;
  if (!entry.is_object()) return units;
  if (auto it = entry.find("components"); it != entry.end() && it->is_array()) {
    for (const Json& c : *it) units += c.is_object() && c.contains("fields") ? 1 : 0;
  }
  if (auto it = entry.find("overrides"); it != entry.end() && it->is_array()) {
    units += static_cast<int>(it->size());
  }
  if (auto it = entry.find("children"); it != entry.end() && it->is_array()) {
    for (const Json& c : *it) units += CountUnits(c);
  }
  return units;
}

bool ObjectBuilder::Done() const {
  return stack_.empty() && nextFieldsJob_ >= fieldsJobs_.size() &&
         nextOverrideJob_ >= overrideJobs_.size();
}

bool ObjectBuilder::Step(int budget) {
  for (int i = 0; i < budget && !Done(); ++i) {
    ++done_;
    if (!stack_.empty()) {
      Node node = std::move(stack_.back());
      stack_.pop_back();
      BuildNode(node);
    } else if (nextFieldsJob_ < fieldsJobs_.size()) {
      RunFieldsJob(fieldsJobs_[nextFieldsJob_++]);
    } else {
      RunOverride(overrideJobs_[nextOverrideJob_++]);
    }
  }
  if (Done()) done_ = total_;
  return Done();
}

void ObjectBuilder::Run() {
  Step(INT_MAX);
}

std::vector<SceneObject*> ObjectBuilder::Roots() const {
  std::vector<SceneObject*> out;
  for (const auto& r : roots_) out.push_back(r.Get());
  return out;
}

void ObjectBuilder::DestroyAll() {
  Engine& engine = Engine::Current();
  for (auto& r : roots_) {
    if (SceneObject* o = r.Get()) engine.DestroyImmediate(o);
  }
  stack_.clear();
  nextFieldsJob_ = fieldsJobs_.size();
  nextOverrideJob_ = overrideJobs_.size();
  ids_.clear();
}

void ObjectBuilder::Error(const std::string& where, const std::string& message) {
  errors_.push_back(where + ": " + message);
}

// ---------------------------------------------------------------------------

void ObjectBuilder::BuildNode(const Node& node) {
  const Json& e = *node.entry;
  std::string where = file_;
  if (!node.parentPath.empty()) where += ": under '" + node.parentPath + "'";
  SceneObject* parent = nullptr;
  if (node.hasParent && (parent = node.parent.Get()) == nullptr) {
    return Error(where, "the parent object is gone");
  }
  if (!e.is_object()) return Error(where, "an object entry is a JSON object");

  const bool instance = e.contains("template");
  std::string name;
  if (auto it = e.find("name"); it != e.end()) {
    if (!it->is_string()) return Error(where, "\"name\" is a text");
    name = it->get<std::string>();
  } else if (!instance) {
    return Error(where, "an object entry needs a \"name\"");
  }
  std::string path = node.parentPath.empty() ? name : node.parentPath + "/" + name;

  SceneObject* built = instance ? BuildInstance(node, path, where) : BuildPlain(node, path, where);
  if (built == nullptr) return;
  if (node.rootSlot >= 0) roots_[node.rootSlot] = built;

  if (auto it = e.find("children"); it != e.end()) {
    if (!it->is_array()) return Error(file_ + ": object '" + path + "'", "\"children\" is a list");
    for (auto c = it->rbegin(); c != it->rend(); ++c) {
      stack_.push_back(Node{&*c, Ref<SceneObject>(built), true, nullptr, path, -1});
    }
  }
}

SceneObject* ObjectBuilder::BuildPlain(const Node& node, const std::string& path,
                                       const std::string& where) {
  const Json& e = *node.entry;
  const std::string at = file_ + ": object '" + path + "'";
  for (auto it = e.begin(); it != e.end(); ++it) {
    if (kPlainKeys.count(it.key()) == 0) Error(at, "unknown key '" + it.key() + "'");
  }
  Engine& engine = Engine::Current();
  const auto kind =
      e.contains("ui") ? SceneObject::TransformKind::Ui : SceneObject::TransformKind::Spatial;
  SceneObject* parent = node.hasParent ? node.parent.Get() : nullptr;
  SceneObject* o = engine.CreateObject(e["name"].get<std::string>(), parent, kind, true);
  if (parent == nullptr && node.scene != nullptr) engine.MoveToScene(*o, *node.scene);
  if (node.rootSlot >= 0) roots_[node.rootSlot] = o;
  RegisterId(e, *o, at);
  ApplyObjectValues(*o, e, at);
  if (auto it = e.find("components"); it != e.end()) {
    if (!it->is_array())
      Error(at, "\"components\" is a list");
    else
      AddComponents(*o, *it, at);
  }
  return o;
}

SceneObject* ObjectBuilder::BuildInstance(const Node& node, std::string& path,
                                          const std::string& where) {
  const Json& e = *node.entry;
  const Json& tname = e["template"];
  if (!tname.is_string()) {
    Error(where, "\"template\" is the name of a template");
    return nullptr;
  }
  const std::string name = tname.get<std::string>();
  Template* t = data_.FindTemplate(name);
  if (t == nullptr) {
    Error(where, "there is no template named '" + name + "'");
    return nullptr;
  }
  if (std::find(chain_.begin(), chain_.end(), name) != chain_.end()) {
    Error(where,
          "the template '" + name + "' would contain itself (" + JoinChain(chain_, name) + ")");
    return nullptr;
  }
  if (!e.contains("name")) {
    const Json& rootName = t->Root().contains("name") ? t->Root()["name"] : Json();
    const std::string n = rootName.is_string() ? rootName.get<std::string>() : name;
    path += n;
  }
  const std::string at = file_ + ": object '" + path + "'";
  for (auto it = e.begin(); it != e.end(); ++it) {
    if (kInstanceKeys.count(it.key()) == 0) Error(at, "unknown key '" + it.key() + "'");
  }

  std::vector<std::string> chain = chain_;
  chain.push_back(name);
  ObjectBuilder nested(data_, t->File(), std::move(chain));
  SceneObject* parent = node.hasParent ? node.parent.Get() : nullptr;
  nested.Add(t->Root(), parent, parent ? nullptr : node.scene);
  nested.Run();
  if (nested.Failed()) {
    for (const std::string& err : nested.Errors()) Error(at, "in template '" + name + "': " + err);
    nested.DestroyAll();
    return nullptr;
  }
  SceneObject* o = nested.Roots().front();
  if (node.rootSlot >= 0) roots_[node.rootSlot] = o;
  if (e.contains("name")) o->SetName(e["name"].get<std::string>());
  RegisterId(e, *o, at);
  ApplyObjectValues(*o, e, at);
  if (auto it = e.find("overrides"); it != e.end()) {
    if (!it->is_array()) {
      Error(at, "\"overrides\" is a list");
    } else {
      for (const Json& ov : *it) overrideJobs_.push_back({Ref<SceneObject>(o), &ov, at});
    }
  }
  return o;
}

void ObjectBuilder::RegisterId(const Json& entry, Object& object, const std::string& where) {
  auto it = entry.find("id");
  if (it == entry.end()) return;
  Context ctx(*this);
  ctx.SetWhere(where);
  std::string id;
  if (!field_detail::ReadLocalId(*it, id, ctx)) return;
  if (ids_.count(id) != 0) return Error(where, "the id '" + id + "' is used twice in " + file_);
  ids_.emplace(id, Ref<Object>(&object));
}

void ObjectBuilder::ApplyObjectValues(SceneObject& object, const Json& entry,
                                      const std::string& where) {
  Context ctx(*this);
  ctx.SetWhere(where);
  ObjectValues values(object);
  JsonFieldReader reader(entry, ctx);  // other keys of the entry are not fields
  values.Fields(reader);
  if (values.layer < 0 || values.layer > 31) {
    auto scope = ctx.Enter("layer");
    ctx.Error("a layer is 0 to 31");
  } else {
    object.SetLayer(values.layer);
  }
  object.SetTag(values.tag);
  Transform& t = object.transform();
  // A UI object's local position follows its anchored position; an entry
  // without a "position" must not move it (a parent whose pivot is off
  // centre would otherwise shift every child that leaves it out).
  auto* uiRect = dynamic_cast<UiRect*>(&t);
  const bool keepAnchored = uiRect != nullptr && !entry.contains("position");
  const Vec2 anchored = uiRect != nullptr ? uiRect->AnchoredPosition() : Vec2(0.0f);
  t.SetLocalPosition(values.position);
  if (keepAnchored) uiRect->SetAnchoredPosition(anchored);
  t.SetLocalRotation(values.rotation);
  t.SetLocalScale(values.scale);
  if (auto it = entry.find("ui"); it != entry.end()) {
    auto* rect = dynamic_cast<UiRect*>(&t);
    if (rect == nullptr) {
      Error(where, "\"ui\" is only for UI objects (the template's root is not one)");
    } else {
      UiValues ui(*rect);
      auto scope = ctx.Enter("ui");
      ReadFieldsWith([&](FieldVisitor& v) { ui.Fields(v); }, *it, ctx);
      rect->SetAnchors(ui.anchorMin, ui.anchorMax);
      rect->SetPivot(ui.pivot);
      rect->SetSizeDelta(ui.sizeDelta);
      rect->SetAnchoredPosition(ui.anchoredPosition);
    }
  }
  object.SetActive(values.active);
}

void ObjectBuilder::AddComponents(SceneObject& object, const Json& list, const std::string& where) {
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    const std::string at = where + ", component " + std::to_string(i + 1);
    if (!c.is_object()) {
      Error(at, "a component entry is an object {\"type\", \"id\", \"enabled\", \"fields\"}");
      continue;
    }
    for (auto it = c.begin(); it != c.end(); ++it) {
      if (kComponentKeys.count(it.key()) == 0) Error(at, "unknown key '" + it.key() + "'");
    }
    if (!c.contains("type") || !c["type"].is_string()) {
      Error(at, "the component entry has no \"type\"");
      continue;
    }
    const std::string type = c["type"].get<std::string>();
    const TypeInfo* info = data_.Types().Find(type);
    if (info == nullptr || info->isAsset) {
      Error(where, "unknown component type '" + type + "'");
      continue;
    }
    const std::string named = where + ", component " + type;
    Component* component = object.AddComponent(info->makeComponent(), info->calls);
    RegisterId(c, *component, named);
    if (auto it = c.find("enabled"); it != c.end()) {
      if (!it->is_boolean())
        Error(named, "\"enabled\" is true or false");
      else
        component->SetEnabled(it->get<bool>());
    }
    if (auto it = c.find("fields"); it != c.end()) {
      fieldsJobs_.push_back({Ref<Component>(component), info, &*it, named});
    }
  }
}

void ObjectBuilder::RunFieldsJob(const FieldsJob& job) {
  Component* c = job.component.Get();
  if (c == nullptr) return;
  Context ctx(*this);
  ctx.SetWhere(job.where);
  ReadFieldsWith([&](FieldVisitor& v) { job.info->fields(*c, v); }, *job.fields, ctx);
  FieldsSet(*job.info, *c, ctx);
}

void ObjectBuilder::RunOverride(const OverrideJob& job) {
  SceneObject* root = job.root.Get();
  if (root == nullptr) return;
  const Json& ov = *job.entry;
  if (!ov.is_object())
    return Error(job.where, "an override is an object {\"path\", \"type\", \"fields\"}");
  for (auto it = ov.begin(); it != ov.end(); ++it) {
    if (kOverrideKeys.count(it.key()) == 0)
      Error(job.where, "unknown key '" + it.key() + "' in an override");
  }
  SceneObject* target = root;
  std::string on;
  if (auto it = ov.find("path"); it != ov.end()) {
    if (!it->is_string()) return Error(job.where, "an override's \"path\" is a text");
    on = it->get<std::string>();
    target = root->FindChild(on);
    if (target == nullptr) return Error(job.where, "the instance has no child '" + on + "'");
  }
  if (!ov.contains("type") || !ov["type"].is_string()) {
    return Error(job.where, "an override names the component \"type\"");
  }
  const std::string type = ov["type"].get<std::string>();
  const TypeInfo* info = data_.Types().Find(type);
  Component* component = nullptr;
  for (const auto& c : target->Components()) {
    if (info != nullptr && data_.Types().Of(*c) == info) {
      component = c.get();
      break;
    }
  }
  const std::string where =
      job.where + ", override of " + type + (on.empty() ? "" : " on '" + on + "'");
  if (component == nullptr) return Error(where, "the object has no such component");
  if (!ov.contains("fields")) return;
  Context ctx(*this);
  ctx.SetWhere(where);
  ReadFieldsWith([&](FieldVisitor& v) { info->fields(*component, v); }, ov["fields"], ctx);
  FieldsSet(*info, *component, ctx);
}

}  // namespace engine
