/*
 * Reads the scene list, the templates and the assets of a data folder while the library is
 * constructed, and answers lookups by name from then on. Bad data does not throw: it goes through
 * Problem, which logs the message and keeps it. Assets take the most work, because they may refer
 * to each other in any order and across files. They are therefore created first, filled in second,
 * and kept or dropped file by file once it is known which files failed.
 */
#include "engine/data/DataLibrary.h"

#include <cstdlib>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectPool.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// Names that become file names must stay inside their folder.
bool IsPlainName(std::string_view name) {
  // "Main Menu" passes; "", "a/b", ".." and ".hidden" do not.
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.front() != '.';
}

}  // namespace

// One asset file during LoadAssets. `entries` points into `json` and at the assets in `owned`, so
// the three must stay together until loading ends. `owned` holds the assets until the file is
// known to have loaded.
struct DataLibrary::AssetFile {
  std::string label;
  Json json;
  std::vector<std::pair<Asset*, const Json*>> entries;  // asset, its "fields" (may be null)
  std::vector<std::unique_ptr<Asset>> owned;
  // The other files this one refers into; a failure spreads along these links.
  std::set<AssetFile*> dependsOn;
  std::vector<std::string> errors;
};

namespace {

// Reading the fields of one asset: other assets and templates resolve by
// name; scene objects cannot be named from an asset.
class AssetReadContext : public FieldReadContext {
 public:
  // Files travel as void* because AssetFile is a private type of DataLibrary, which this class
  // cannot name. The pointers are only stored and compared here, and LoadAssets casts them back.
  AssetReadContext(std::vector<std::string>* errors, const TypeRegistry& types,
                   const std::map<std::string, Asset*, std::less<>>& assets,
                   const std::map<Asset*, void*>& fileOf, std::set<void*>& dependsOn,
                   const DataLibrary& library)
      : FieldReadContext(errors, &types),
        assets_(assets),
        fileOf_(fileOf),
        dependsOn_(dependsOn),
        library_(library) {}

  Object* FindLocal(std::string_view) override {
    Error("an asset cannot refer to the objects of a scene or template");
    return nullptr;
  }
  Asset* FindAsset(std::string_view name) override {
    auto it = assets_.find(name);
    if (it == assets_.end()) return nullptr;
    // Noted even if the target's file already has errors. The reference still resolves, and
    // LoadAssets later fails the file that made it.
    if (auto f = fileOf_.find(it->second); f != fileOf_.end()) dependsOn_.insert(f->second);
    return it->second;
  }
  // Finds something only because the library loads its templates before its assets.
  Template* FindTemplate(std::string_view name) override { return library_.FindTemplate(name); }

 private:
  const std::map<std::string, Asset*, std::less<>>& assets_;
  const std::map<Asset*, void*>& fileOf_;
  std::set<void*>& dependsOn_;
  const DataLibrary& library_;
};

}  // namespace

DataLibrary::DataLibrary(const TypeRegistry& types, std::filesystem::path root)
    : types_(types), root_(std::move(root)) {
  std::error_code ec;
  if (!std::filesystem::is_directory(root_, ec)) {
    Problem("the data folder " + root_.string() + " does not exist");
    return;
  }
  // Templates must come before assets, whose fields may name them. Without a data folder none of
  // the three steps runs and the library stays empty.
  LoadSceneList();
  LoadTemplates();
  LoadAssets();
}

DataLibrary::~DataLibrary() = default;

DataLibrary* DataLibrary::Find() {
  return FindModule<DataLibrary>();
}

DataLibrary& DataLibrary::Current() {
  return RequireModule<DataLibrary>("data library");
}

std::filesystem::path DataLibrary::DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("FROSTBOUND_DATA"); env != nullptr && *env != '\0') return env;
  return "data";
}

void DataLibrary::Problem(std::string message) {
  // Logged before the move below empties the message.
  Log::Error(message);
  problems_.push_back(std::move(message));
}

std::string DataLibrary::Label(const std::filesystem::path& path) const {
  std::error_code ec;
  std::filesystem::path rel = std::filesystem::relative(path, root_, ec);
  // Falls back to the path as given when no relative one can be formed. The generic form has
  // forward slashes on Windows too, so labels compare the same everywhere.
  return (ec || rel.empty() ? path : rel).generic_string();
}

// ---------------------------------------------------------------------------
// Scene list

void DataLibrary::LoadSceneList() {
  const std::filesystem::path path = root_ / "scenes.json";
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;  // no scenes
  Json json;
  std::string error;
  if (!ReadJsonFile(path, json, error)) return Problem("scenes.json " + error);
  // The size test refuses extra keys: {"scenes": [], "order": 1} is rejected whole.
  if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array() ||
      json.size() != 1) {
    return Problem("scenes.json: expected {\"scenes\": [names]}");
  }
  for (const Json& entry : json["scenes"]) {
    if (!entry.is_string() || !IsPlainName(entry.get<std::string>())) {
      Problem("scenes.json: " + entry.dump() +
              " is not a scene name (a non-empty text without slashes, not starting with '.')");
      // A bad entry is dropped on its own; the rest of the list still counts.
      continue;
    }
    std::string name = entry.get<std::string>();
    if (IsSceneRegistered(name)) {
      Problem("scenes.json: the scene '" + name + "' is listed twice");
      continue;
    }
    sceneNames_.push_back(std::move(name));
  }
}

bool DataLibrary::IsSceneRegistered(std::string_view name) const {
  for (const std::string& s : sceneNames_) {
    if (s == name) return true;
  }
  return false;
}

std::string DataLibrary::SceneFile(std::string_view name) const {
  return "scenes/" + std::string(name) + ".json";
}

std::filesystem::path DataLibrary::ScenePath(std::string_view name) const {
  return root_ / "scenes" / (std::string(name) + ".json");
}

std::vector<std::string> DataLibrary::UnlistedSceneFiles() const {
  std::vector<std::string> out;
  for (const auto& path : ListJsonFiles(root_ / "scenes")) {
    const std::string name = path.stem().string();
    // Scene paths point directly into scenes/, so scenes/old/Main.json is unlisted even when
    // "Main" is in the list.
    if (path.parent_path() != root_ / "scenes" || !IsSceneRegistered(name)) {
      out.push_back(Label(path));
    }
  }
  return out;
}

// ---------------------------------------------------------------------------
// Templates

void DataLibrary::LoadTemplates() {
  for (const auto& path : ListJsonFiles(root_ / "templates")) {
    const std::string label = Label(path);
    const std::string name = path.stem().string();
    // The name is the file name alone, so templates/a/Lamp.json and templates/b/Lamp.json clash.
    // The first one read stays. A file that could not be read takes no name and does not block a
    // later one.
    if (templates_.count(name) != 0) {
      Problem(label + ": a template named '" + name + "' already comes from " +
              templates_[name]->File());
      continue;
    }
    Json json;
    std::string error;
    if (!ReadJsonFile(path, json, error)) {
      Problem(label + " " + error);
      continue;
    }
    if (!json.is_object()) {
      Problem(label + ": a template is one object entry (a JSON object)");
      continue;
    }
    templates_.emplace(name, std::make_unique<Template>(*this, name, label, std::move(json)));
  }
}

Template* DataLibrary::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<Template*> DataLibrary::Templates() const {
  std::vector<Template*> out;
  // The map gives them sorted by name, not in the order they were read.
  for (const auto& [name, t] : templates_) out.push_back(t.get());
  return out;
}

// ---------------------------------------------------------------------------
// Assets

void DataLibrary::LoadAssets() {
  std::vector<std::unique_ptr<AssetFile>> files;
  // Also holds assets of files that turn out to have errors, so that a reference to one resolves
  // and the failure is explained by the dependency between the files.
  std::map<std::string, Asset*, std::less<>> byName;
  std::map<Asset*, void*> fileOf;

  // 1. Make every asset of every readable file, so references resolve in any
  //    order.
  for (const auto& path : ListJsonFiles(root_ / "assets")) {
    auto file = std::make_unique<AssetFile>();
    file->label = Label(path);
    std::string error;
    if (!ReadJsonFile(path, file->json, error)) {
      Problem(file->label + " " + error);
      continue;
    }
    std::vector<const Json*> entries;
    const Json& top = file->json;
    if (top.is_object() && top.contains("assets")) {
      if (top.size() != 1 || !top["assets"].is_array()) {
        Problem(file->label + ": expected {\"assets\": [entries]} or one asset entry");
        continue;
      }
      for (const Json& e : top["assets"]) entries.push_back(&e);
    } else {
      // Whatever is not an object with "assets" is taken as a single entry; if it is not an object
      // at all, the check below reports it.
      entries.push_back(&top);
    }
    for (const Json* e : entries) {
      const std::string at = file->label + ": ";
      if (!e->is_object()) {
        file->errors.push_back(at + "an asset entry is an object {\"type\", \"name\", \"fields\"}");
        // Going on to the next entry lets one run report the errors of several entries, although a
        // single error already fails the file.
        continue;
      }
      for (auto it = e->begin(); it != e->end(); ++it) {
        if (it.key() != "type" && it.key() != "name" && it.key() != "fields") {
          file->errors.push_back(at + "unknown key '" + it.key() +
                                 "' in an asset entry (expected type, name, fields)");
        }
      }
      std::string name;
      if (e->contains("name")) {
        if (!(*e)["name"].is_string() || (*e)["name"].get<std::string>().empty()) {
          file->errors.push_back(at + "an asset name is a non-empty text");
          continue;
        }
        name = (*e)["name"].get<std::string>();
      } else if (entries.size() == 1) {
        // assets/food/Bread.json with one nameless entry makes the asset "Bread". This holds for a
        // list of one as well.
        name = path.stem().string();
      } else {
        file->errors.push_back(at + "every asset of a list needs a name");
        continue;
      }
      const std::string where = at + "asset '" + name + "'";
      if (!e->contains("type") || !(*e)["type"].is_string()) {
        file->errors.push_back(where + ": the entry has no \"type\"");
        continue;
      }
      const std::string typeName = (*e)["type"].get<std::string>();
      const TypeInfo* info = types_.Find(typeName);
      if (info == nullptr || !info->isAsset) {
        file->errors.push_back(where + ": unknown asset type '" + typeName + "'");
        continue;
      }
      // Names are unique across types, not within one: a "Sprite" and a "Material" cannot share a
      // name. The first keeps it, and the file with the second fails.
      if (auto other = byName.find(name); other != byName.end()) {
        file->errors.push_back(where + ": the name is already used by an asset of " +
                               other->second->File());
        continue;
      }
      std::unique_ptr<Asset> asset = info->makeAsset();
      asset->name_ = name;
      asset->typeName_ = typeName;
      asset->file_ = file->label;
      byName.emplace(name, asset.get());
      fileOf.emplace(asset.get(), file.get());
      const Json* fields = e->contains("fields") ? &(*e)["fields"] : nullptr;
      file->entries.push_back({asset.get(), fields});
      // Comes last because the move empties `asset`, whose raw pointer the lines above store.
      file->owned.push_back(std::move(asset));
    }
    // Moving the unique_ptr leaves the AssetFile where it is, so the pointers into its JSON and
    // those in fileOf stay valid.
    files.push_back(std::move(file));
  }

  // 2. Read their fields.
  for (auto& file : files) {
    std::set<void*> deps;
    for (auto& [asset, fields] : file->entries) {
      AssetReadContext ctx(&file->errors, types_, byName, fileOf, deps, *this);
      ctx.SetWhere(file->label + ": asset '" + asset->Name() + "'");
      // Not null: step 1 made the asset through this same lookup.
      const TypeInfo& info = *types_.Find(asset->TypeName());
      if (fields != nullptr) {
        ReadFieldsWith([&](FieldVisitor& v) { info.fields(*asset, v); }, *fields, ctx);
      }
      // Runs for an entry without "fields" too, whose fields were not read from the file.
      FieldsSet(info, *asset, ctx);
    }
    for (void* d : deps) {
      // A link to itself would add nothing, since a file is kept or dropped whole.
      if (d != file.get()) file->dependsOn.insert(static_cast<AssetFile*>(d));
    }
  }

  // 3. A file that refers into a failed file fails too.
  std::set<AssetFile*> failed;
  for (auto& file : files) {
    if (!file->errors.empty()) failed.insert(file.get());
  }
  // Repeats until a pass changes nothing, because a failure can travel against the file order.
  // With files A, B, C, where A refers to B, B to C, and C failed, the first pass fails B, the
  // second fails A and the third ends the loop. Files that refer to each other in a circle load if
  // none of them failed. The set only grows, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (auto& file : files) {
      if (failed.count(file.get())) continue;
      for (AssetFile* d : file->dependsOn) {
        if (failed.count(d)) {
          file->errors.push_back(file->label + ": refers to assets of " + d->label +
                                 ", which did not load");
          failed.insert(file.get());
          changed = true;
          break;
        }
      }
    }
  }

  // 4. Keep what loaded, then let every asset finish itself.
  for (auto& file : files) {
    for (std::string& e : file->errors) Problem(std::move(e));
    if (failed.count(file.get())) continue;
    for (auto& asset : file->owned) {
      // Assets end up in file order, and within a file in entry order.
      assetsByName_.emplace(asset->Name(), asset.get());
      assets_.push_back(std::move(asset));
    }
  }
  files.clear();  // assets of failed files go here
  // A loop of its own, so that assets_ and assetsByName_ are complete before the first OnLoad
  // runs.
  for (auto& asset : assets_) asset->OnLoad();
}

Asset* DataLibrary::FindAsset(std::string_view name) const {
  auto it = assetsByName_.find(name);
  return it == assetsByName_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------

DataLibrary& InstallData(Engine& engine, const TypeRegistry& types, std::filesystem::path root) {
  // Added first because the scene loader is constructed with a reference to it.
  DataLibrary& library = engine.AddModule<DataLibrary>(types, std::move(root));
  engine.AddModule<SceneLoader>(library);
  engine.AddModule<ObjectPool>();
  return library;
}

}  // namespace engine
