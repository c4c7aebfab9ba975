#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: a name and its root objects in sibling order. The engine
// also keeps one pseudo-scene for the objects kept across loads.
class Scene {
 public:
  explicit Scene(std::string name, bool kept = false) : name_(std::move(name)), kept_(kept) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  bool IsKeptScene() const { return kept_; }
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  // Live root objects in sibling order.
  std::vector<SceneObject*> RootObjects() const;
  int RootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class Engine;
  friend class Transform;
  std::string name_;
  bool kept_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
