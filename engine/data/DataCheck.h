#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

// The save keys that authored SaveKey fields (a SaveName) must stay clear of.
struct SaveKeyRules {
  // Keys the game uses as they are ("Time", "Settings", ...).
  std::vector<std::string> fixedKeys;
  // Family words: every scene name followed by the word, with or without an
  // index of four digits ("SCENE_05Bonfire", "SCENE_05Bonfire0003").
  std::vector<std::string> sceneFamilies;
  // A prefix followed by the name of each asset of a type ("Need_" + the
  // name of each "Need").
  struct AssetKeys {
    std::string prefix;
    std::string assetType;
  };
  std::vector<AssetKeys> assetKeys;
};

// A kind of data file read by another part of the engine (build settings,
// the localisation table, ...). `path` names one file ("build-settings.json")
// or a folder ("localization/"); `check` reads the file as its reader would
// and returns its problems.
struct DataFileReader {
  std::string path;
  std::function<std::vector<std::string>(const std::filesystem::path& file)> check;
};

// Checks a whole data folder and returns every problem found (empty: all is
// well):
//  - every file loads: the scene list, each asset file, each template (built
//    once) and each scene (built once), with every reference resolved; a
//    scene file missing from the list, a listed scene without a file and
//    any file of a kind the engine does not read are problems; files of the
//    `readers` are checked by them;
//  - asset names are unique (the library refuses a second one);
//  - fields declared NonZero are not zero, defaults included;
//  - every SaveKey field of the scenes and assets is non-empty, unique
//    across all of them and clear of the rules' keys.
// It runs in an engine of its own and leaves nothing behind.
//
// Errors: bad data: every problem is returned, located; nothing is thrown.
std::vector<std::string> CheckData(const TypeRegistry& types, const std::filesystem::path& root,
                                   const SaveKeyRules& rules,
                                   const std::vector<DataFileReader>& readers = {});

}  // namespace engine
