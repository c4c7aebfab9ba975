#pragma once

#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class DataLibrary;
class Scene;
class SceneObject;
class Object;
class Component;
struct TypeInfo;

// Builds object trees from object entries (the format of scene and template
// files, see data/README.md). Everything is built dormant: no Awake, no
// OnEnable, invisible to queries, until the caller awakens the roots. Work
// goes in two passes, so references may point forwards: first every object
// and component is made and its local id recorded, then the components'
// fields are read. Problems are collected (file, object, component and field
// named in each) and building goes on, so one pass reports them all; the
// caller then destroys what was built (DestroyAll).
//
// Work is counted in units (an object, a component's fields, an override) so
// a scene can be built a slice per frame.
//
// Errors: bad data: collected, located errors (Errors()); a build with any is not used.
class ObjectBuilder {
 public:
  // `file` names the data file in messages; `templateChain` lists the
  // templates this build is nested in (a template may not contain itself).
  ObjectBuilder(const DataLibrary& data, std::string file,
                std::vector<std::string> templateChain = {});
  ~ObjectBuilder();
  ObjectBuilder(const ObjectBuilder&) = delete;
  ObjectBuilder& operator=(const ObjectBuilder&) = delete;

  // Queues an object entry (kept by reference: it must outlive the build)
  // as a child of `parent`, or as a root of `scene` (the active scene when
  // null).
  void Add(const nlohmann::json& entry, SceneObject* parent, Scene* scene = nullptr);

  // Does up to `budget` units of work; true once everything is built.
  bool Step(int budget);
  void Run();
  bool Done() const;
  int TotalUnits() const { return total_; }
  int DoneUnits() const { return done_; }

  bool Failed() const { return !errors_.empty(); }
  const std::vector<std::string>& Errors() const { return errors_; }
  // The roots built for the entries given to Add, in that order (null for
  // an entry that could not be built).
  std::vector<SceneObject*> Roots() const;
  // Destroys everything built (no callbacks run: it never woke up).
  void DestroyAll();

 private:
  class Context;
  struct Node {
    const nlohmann::json* entry;
    Ref<SceneObject> parent;
    bool hasParent;
    Scene* scene;
    std::string parentPath;
    int rootSlot;  // index into roots_, or -1
  };
  struct FieldsJob {
    Ref<Component> component;
    const TypeInfo* info;
    const nlohmann::json* fields;
    std::string where;
  };
  struct OverrideJob {
    Ref<SceneObject> root;
    const nlohmann::json* entry;
    std::string where;
  };

  int CountUnits(const nlohmann::json& entry) const;
  void BuildNode(const Node& node);
  SceneObject* BuildPlain(const Node& node, const std::string& path, const std::string& where);
  SceneObject* BuildInstance(const Node& node, std::string& path, const std::string& where);
  void ApplyObjectValues(SceneObject& object, const nlohmann::json& entry,
                         const std::string& where);
  void AddComponents(SceneObject& object, const nlohmann::json& list, const std::string& where);
  void RegisterId(const nlohmann::json& entry, Object& object, const std::string& where);
  void RunFieldsJob(const FieldsJob& job);
  void RunOverride(const OverrideJob& job);
  void Error(const std::string& where, const std::string& message);

  const DataLibrary& data_;
  std::string file_;
  std::vector<std::string> chain_;
  std::deque<Node> stack_;  // back: next to build
  std::vector<FieldsJob> fieldsJobs_;
  std::vector<OverrideJob> overrideJobs_;
  size_t nextFieldsJob_ = 0;
  size_t nextOverrideJob_ = 0;
  std::vector<Ref<SceneObject>> roots_;
  std::map<std::string, Ref<Object>, std::less<>> ids_;
  std::vector<std::string> errors_;
  int total_ = 0;
  int done_ = 0;
};

}  // namespace engine
