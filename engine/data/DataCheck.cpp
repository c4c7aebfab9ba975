/*
 * Loads a data folder into a scratch engine and gathers what is wrong with it as located lines of
 * text. CheckData starts from the library's own loading problems, then walks the bound fields of
 * the loaded assets, and of the templates and scenes it builds and destroys one at a time.
 * Problems go into one shared list, while save keys are collected on the side with the place of
 * their use. The keys are compared only after the last scene has been walked, since two uses of a
 * key may sit in different files.
 */
#include "engine/data/DataCheck.h"

#include <algorithm>
#include <map>

#include "engine/data/DataLibrary.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

struct SaveKeyUse {
  std::string key;
  std::string where;
};

// Walks the bound fields of one built object for the checks that look at
// the values in effect (defaults included).
class FieldChecker : public FieldVisitor {
 public:
  // A null `keys` turns the gathering of save keys off and leaves the zero check on.
  FieldChecker(std::vector<std::string>& problems, std::vector<SaveKeyUse>* keys, std::string where)
      : problems_(problems), keys_(keys), where_(std::move(where)) {}

 protected:
  // Recurses through visitChildren with this same visitor, so path_ holds the route from the
  // object to the current slot. Names that start with '[' join without a dot: "drops", "[2]" and
  // "count" give "drops[2].count". A nested name must not be empty, since its first character is
  // read.
  void Visit(std::string_view name, const FieldSlot& slot, FieldFlags flags) override {
    const size_t length = path_.size();
    if (!path_.empty() && name.front() != '[') path_ += '.';
    path_ += name;
    const std::string at = where_ + ", field '" + path_ + "'";
    if (HasFlag(flags, FieldFlags::NonZero) && slot.ops->isZero && slot.ops->isZero(slot.value)) {
      problems_.push_back(at + ": must not be zero (the game divides by it)");
    }
    if (HasFlag(flags, FieldFlags::SaveKey) && keys_ != nullptr) {
      // The cast relies on SaveKey being set only on fields whose slot value is a std::string.
      keys_->push_back({*static_cast<const std::string*>(slot.value), at});
    }
    if (slot.ops->visitChildren) slot.ops->visitChildren(slot.value, *this);
    // Drops this field's part again, so the next sibling starts from the parent's path.
    path_.resize(length);
  }

 private:
  std::vector<std::string>& problems_;
  std::vector<SaveKeyUse>* keys_;
  std::string where_;
  std::string path_;
};

void CheckTree(const TypeRegistry& types, SceneObject& o, const std::string& file,
               const std::string& path, std::vector<std::string>& problems,
               std::vector<SaveKeyUse>* keys) {
  for (const auto& c : o.Components()) {
    const TypeInfo* info = types.Of(*c);
    if (info == nullptr) continue;  // the transform
    FieldChecker checker(problems, keys, file + ": object '" + path + "', component " + info->name);
    info->fields(*c, checker);
  }
  for (const auto& child : o.Children()) {
    CheckTree(types, *child, file, path + "/" + child->Name(), problems, keys);
  }
}

// Builds entries dormant, reports what failed, checks what was built, and
// destroys it all again.
void BuildAndCheck(const DataLibrary& data, ObjectBuilder& builder,
                   std::vector<std::string>& problems, std::vector<SaveKeyUse>* keys,
                   const std::string& file) {
  builder.Run();
  for (const std::string& e : builder.Errors()) problems.push_back(e);
  // A failed build is reported by its errors alone; its fields are not walked.
  if (!builder.Failed()) {
    for (SceneObject* root : builder.Roots()) {
      CheckTree(data.Types(), *root, file, root->Name(), problems, keys);
    }
  }
  // Runs after a failed build too, and while the scene the objects were staged in still exists.
  builder.DestroyAll();
}

// "0003" passes; "003", "00031" and "000a" do not.
bool IsFourDigits(std::string_view s) {
  return s.size() == 4 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckSaveKeys(const DataLibrary& data, const SaveKeyRules& rules,
                   const std::vector<SaveKeyUse>& keys, std::vector<std::string>& problems) {
  std::vector<std::pair<std::string, std::string>> reserved;  // key, what it is
  for (const std::string& k : rules.fixedKeys)
    reserved.push_back({k, "one of the game's own save keys"});
  for (const auto& rule : rules.assetKeys) {
    for (Asset* a : data.Assets()) {
      if (a->TypeName() == rule.assetType) {
        // With the prefix "Need_", a loaded asset "Warmth" reserves "Need_Warmth".
        reserved.push_back({rule.prefix + a->Name(),
                            "the save key of the " + rule.assetType + " '" + a->Name() + "'"});
      }
    }
  }
  std::map<std::string, std::string> seen;
  for (const SaveKeyUse& use : keys) {
    if (use.key.empty()) {
      problems.push_back(use.where + ": the save key is empty");
      // Going on here keeps two empty keys from being reported as duplicates of each other as
      // well.
      continue;
    }
    for (const auto& [key, what] : reserved) {
      if (use.key == key) problems.push_back(use.where + ": '" + use.key + "' is " + what);
    }
    for (const std::string& scene : data.SceneNames()) {
      for (const std::string& family : rules.sceneFamilies) {
        const std::string prefix = scene + family;
        // For the scene "SCENE_05" and the family "Bonfire", "SCENE_05Bonfire" and
        // "SCENE_05Bonfire0003" are refused, while "SCENE_05Bonfire12" is allowed.
        if (use.key == prefix || (use.key.starts_with(prefix) &&
                                  IsFourDigits(std::string_view(use.key).substr(prefix.size())))) {
          problems.push_back(use.where + ": '" + use.key + "' is the key of the " + family +
                             " records of the scene '" + scene + "'");
        }
      }
    }
    // emplace leaves an existing entry alone, so a third use is reported against the first place,
    // not the second.
    auto [it, added] = seen.emplace(use.key, use.where);
    if (!added) {
      problems.push_back(use.where + ": the save key '" + use.key + "' is also used at " +
                         it->second);
    }
  }
}

void CheckFileKinds(const DataLibrary& data, const std::vector<DataFileReader>& readers,
                    std::vector<std::string>& problems) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(data.Root(), ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file(ec)) continue;
    const std::string label = data.Label(it->path());
    const bool json = it->path().extension() == ".json";
    // Labels use forward slashes, which these prefixes depend on. A file in one of the three
    // folders that is not .json goes on to the readers.
    const bool known = label == "scenes.json" || label == "README.md" ||
                       (json && (label.starts_with("scenes/") || label.starts_with("templates/") ||
                                 label.starts_with("assets/")));
    if (known) continue;
    const DataFileReader* reader = nullptr;
    for (const DataFileReader& r : readers) {
      const bool folder = !r.path.empty() && r.path.back() == '/';
      // A reader path ending in '/' takes whatever lies below it; another path must equal the
      // label. The first match in the list wins.
      if (folder ? label.starts_with(r.path) : label == r.path) {
        reader = &r;
        break;
      }
    }
    if (reader == nullptr) {
      problems.push_back(label + ": not a kind of data file the engine reads");
      continue;
    }
    for (const std::string& problem : reader->check(it->path())) {
      problems.push_back(label + ": " + problem);
    }
  }
}

}  // namespace

std::vector<std::string> CheckData(const TypeRegistry& types, const std::filesystem::path& root,
                                   const SaveKeyRules& rules,
                                   const std::vector<DataFileReader>& readers) {
  Engine engine;  // a scratch world, gone with this call
  DataLibrary& data = engine.AddModule<DataLibrary>(types, root);
  std::vector<std::string> problems = data.Problems();
  std::vector<SaveKeyUse> keys;

  for (Asset* asset : data.Assets()) {
    FieldChecker checker(problems, &keys, asset->File() + ": asset '" + asset->Name() + "'");
    // Find cannot give null here: the library keeps only assets whose type it found in this same
    // registry.
    types.Find(asset->TypeName())->fields(*asset, checker);
  }
  for (Template* t : data.Templates()) {
    ObjectBuilder builder(data, t->File(), {t->Name()});
    builder.Add(t->Root(), nullptr);
    // Null keys, because a key gathered here and again from an object that a scene makes from the
    // template would count as used twice.
    BuildAndCheck(data, builder, problems, nullptr, t->File());
  }
  for (const std::string& name : data.SceneNames()) {
    std::error_code ec;
    if (!std::filesystem::exists(data.ScenePath(name), ec)) {
      problems.push_back("scenes.json: the scene '" + name + "' is listed but " +
                         data.SceneFile(name) + " does not exist");
      continue;
    }
    nlohmann::json json;
    std::string error;
    if (!SceneLoader::ReadSceneFile(data, name, json, error)) {
      problems.push_back(error);
      continue;
    }
    // Declared before the builder, so it is destroyed after it.
    Scene staging(name);
    ObjectBuilder builder(data, data.SceneFile(name));
    for (const nlohmann::json& entry : json["objects"]) builder.Add(entry, nullptr, &staging);
    BuildAndCheck(data, builder, problems, &keys, data.SceneFile(name));
  }
  for (const std::string& file : data.UnlistedSceneFiles()) {
    problems.push_back(file +
                       ": the scene is not in the scene list (scenes.json), so it never loads");
  }
  CheckFileKinds(data, readers, problems);
  CheckSaveKeys(data, rules, keys, problems);
  return problems;
}

}  // namespace engine
