#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Engine;

// The authored data of one run, read from a data folder:
//   scenes.json          the scene list: {"scenes": ["Boot", "Main Menu", ...]}
//   scenes/<Name>.json   one file per scene (loaded by the SceneLoader)
//   templates/**.json    object trees, one per file, named after the file
//   assets/**.json       assets (one per file, or a list per file)
// Assets are loaded once, when the library is made, and live as long as it;
// templates are read then and built on each instantiation. A file with a
// problem is left out whole (its problems are logged and kept in Problems());
// everything else loads.
//
// The library is an engine module, so components reach it through
// DataLibrary::Current(); InstallData adds it with the scene loader and the
// object pool. The type registry must outlive it.
//
// Errors: bad data: collected, located errors (Problems(), each also logged); a file with any is
// left out whole.
class DataLibrary : public EngineModule {
 public:
  DataLibrary(const TypeRegistry& types, std::filesystem::path root);
  ~DataLibrary() override;
  DataLibrary(const DataLibrary&) = delete;
  DataLibrary& operator=(const DataLibrary&) = delete;

  // The library of the current engine (null / an exception when it has none).
  static DataLibrary* Find();
  static DataLibrary& Current();

  const TypeRegistry& Types() const { return types_; }
  const std::filesystem::path& Root() const { return root_; }
  // Every problem met while loading; empty when all data loaded.
  const std::vector<std::string>& Problems() const { return problems_; }
  // Templates that failed to build since the library was made (a field of the wrong kind, a
  // reference that does not resolve), one line each with its errors, which are logged too: a
  // run that needs them fails instead of going on without what they make.
  const std::vector<std::string>& BuildFailures() const { return buildFailures_; }
  void NoteBuildFailure(std::string failure) const { buildFailures_.push_back(std::move(failure)); }

  // Assets by name (and type): null when there is none of that type.
  Asset* FindAsset(std::string_view name) const;
  template <class T>
  T* FindAsset(std::string_view name) const {
    return dynamic_cast<T*>(FindAsset(name));
  }
  // Every asset of a type (or implementing an interface), in load order.
  template <class T>
  std::vector<T*> AssetsOf() const {
    std::vector<T*> out;
    for (const auto& a : assets_) {
      if (T* t = dynamic_cast<T*>(a.get())) out.push_back(t);
    }
    return out;
  }
  std::vector<Asset*> Assets() const { return AssetsOf<Asset>(); }

  Template* FindTemplate(std::string_view name) const;
  std::vector<Template*> Templates() const;

  // The registered scene names, in list order (the first is the boot scene).
  const std::vector<std::string>& SceneNames() const { return sceneNames_; }
  bool IsSceneRegistered(std::string_view name) const;
  // "scenes/<name>.json" relative to the root, and the full path.
  std::string SceneFile(std::string_view name) const;
  std::filesystem::path ScenePath(std::string_view name) const;
  // Scene files present in scenes/ whose names the list does not register.
  std::vector<std::string> UnlistedSceneFiles() const;

  // A path relative to the data folder, as messages name files.
  std::string Label(const std::filesystem::path& path) const;

  // The data folder to use when none is given: $FROSTBOUND_DATA when set,
  // else "data" in the working folder.
  static std::filesystem::path DefaultRoot();

 private:
  struct AssetFile;
  void Problem(std::string message);
  void LoadSceneList();
  void LoadTemplates();
  void LoadAssets();

  const TypeRegistry& types_;
  std::filesystem::path root_;
  std::vector<std::string> problems_;
  mutable std::vector<std::string> buildFailures_;
  std::vector<std::unique_ptr<Asset>> assets_;
  std::map<std::string, Asset*, std::less<>> assetsByName_;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
  std::vector<std::string> sceneNames_;
};

// Adds the data library (reading `root`), the scene loader and the object
// pool to the engine; returns the library.
DataLibrary& InstallData(Engine& engine, const TypeRegistry& types, std::filesystem::path root);

}  // namespace engine
