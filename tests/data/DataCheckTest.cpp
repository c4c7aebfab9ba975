// Checks the game's authored data in data/: every file loads, every
// reference resolves, asset names are unique, save keys are sound and values
// the game divides by are not zero. Runs in CI with every other test.

#include <gtest/gtest.h>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/data/DataCheck.h"
#include "core/GameTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/services/BuildSettings.h"
#include "engine/services/DesktopServices.h"
#include "engine/data/DataLibrary.h"
#include "inventory/InventoryManager.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/craft/Receipt.h"
#include "inventory/ItemsList.h"
#include "inventory/items/Item.h"
#include "inventory/items/ItemsCatalogueCheck.h"
#include "inventory/items/StartInventoryItemsSettings.h"
#include "progression/tutorial/TutorialUI.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "engine/window/WindowSettings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// The save keys the game's records use (their owners hold the same texts);
// a SaveName must not collide with any of them.
engine::SaveKeyRules GameSaveKeys() {
  engine::SaveKeyRules rules;
  rules.fixedKeys = {"PlayerLocaltionData",
                     "PlayerProgressData",
                     "TutorialData",
                     "Time",
                     "Settings",
                     "InventorySlots",
                     "HotbarSlots",
                     "ClothesHeadSlots",
                     "ClothesBodySlots",
                     "ClothesLegsSlots",
                     "ClothesFeetSlots",
                     "ActiveSlotNumber",
                     "RandomChestData",
                     "QuestSystemPlayerData",
                     "QuestSystemServiceData",
                     "TaskSystem",
                     "ShopContainer",
                     "AdsSettings"};
  rules.sceneFamilies = {"Bonfire", "Shelter", "Container", "BreakableObjectsData",
                         "CollectableObjectsData"};
  rules.assetKeys = {{"Need_", "Need"}};
  return rules;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A reader whose loader collects located errors.
template <class Load>
engine::DataFileReader Collecting(std::string path, Load load) {
  return {std::move(path), [load](const std::filesystem::path& file) {
            std::vector<std::string> problems;
            load(file, problems);
            return problems;
          }};
}

// The data files read outside the data library, each checked by its reader.
std::vector<engine::DataFileReader> OtherReaders() {
  using Problems = std::vector<std::string>;
  using Path = std::filesystem::path;
  return {
      Collecting("physics/layers.json",
                 [](const Path& f, Problems& p) { engine::PhysicsLayers::LoadFile(f, p); }),
      Collecting("physics/settings.json",
                 [](const Path& f, Problems& p) { engine::PhysicsSettings::LoadFile(f, p); }),
      Collecting("window/settings.json",
                 [](const Path& f, Problems& p) { engine::WindowSettings::LoadFile(f, p); }),
      Collecting("navigation/settings.json",
                 [](const Path& f, Problems& p) { engine::NavigationSettings::LoadFile(f, p); }),
      {"localization/",
       [](const std::filesystem::path& file) {
         const auto table = engine::LocalizationTable::FromCsv(ReadText(file), file.filename().string());
         Problems problems;
         for (const auto& p : table.Problems()) {
           problems.push_back("line " + std::to_string(p.line) + ": " + p.message);
         }
         for (const char* language : {"Russian", "Portuguese", "English", "Turkish"}) {
           if (!table.HasLanguage(language)) problems.push_back(std::string("no column ") + language);
         }
         return problems;
       }},
      {"ui/",
       [](const std::filesystem::path& file) {
         // The sprites' pictures (scripts/generate-icons): PNG files the
         // window can decode.
         const std::string bytes = ReadText(file);
         const std::string signature = "\x89PNG\r\n\x1a\n";
         if (file.extension() != ".png" || bytes.compare(0, signature.size(), signature) != 0) {
           return Problems{"not a PNG picture"};
         }
         return Problems{};
       }},
      {"audio/",
       [](const std::filesystem::path& file) {
         // The clips' samples (scripts/generate-sounds): WAV files the
         // window's audio output can read.
         engine::WavSamples wav;
         std::string error;
         if (file.extension() != ".wav" || !engine::ReadWav(file, wav, error)) {
           return Problems{"not a readable WAV file" + (error.empty() ? "" : ": " + error)};
         }
         return Problems{};
       }},
      {engine::BuildSettings::kFileName,
       [](const std::filesystem::path& file) {
         Problems problems;
         engine::BuildSettings::Load(file, &problems);
         return problems;
       }},
      {engine::DesktopServices::kTuningFile,
       [](const std::filesystem::path& file) {
         Problems problems;
         engine::DesktopServices::Tuning::Parse(ReadText(file), &problems);
         return problems;
       }},
      {engine::DesktopServices::kRemoteConfigFile,
       [](const std::filesystem::path& file) {
         const auto json = nlohmann::json::parse(ReadText(file), nullptr, false, true);
         if (!json.is_object()) return Problems{"not a JSON object of remote values"};
         Problems problems;
         for (const auto& [key, value] : json.items()) {
           if (!value.is_string()) problems.push_back("the value of '" + key + "' is not a text");
         }
         return problems;
       }},
  };
}

TEST(GameData, EveryFileLoadsAndEveryRuleHolds) {
  engine::TypeRegistry types;
  RegisterGameTypes(types);
  engine::Log::SetEnabled(false);
  const std::vector<std::string> problems =
      engine::CheckData(types, FROSTBOUND_DATA_DIR, GameSaveKeys(), OtherReaders());
  engine::Log::SetEnabled(true);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

// Every clip that names a file is heard: the file reads as a WAV of the
// clip's rate and lasts the clip's length.
TEST(GameData, EveryClipFileMatchesItsClip) {
  engine::TypeRegistry types;
  RegisterGameTypes(types);
  engine::DataLibrary data(types, FROSTBOUND_DATA_DIR);
  int withFile = 0;
  for (const auto* asset : data.AssetsOf<engine::AudioClipAsset>()) {
    const engine::AudioClip& clip = asset->Value();
    if (clip.file.empty()) continue;
    ++withFile;
    engine::WavSamples wav;
    std::string error;
    ASSERT_TRUE(engine::ReadWav(data.Root() / clip.file, wav, error)) << clip.name << ": " << error;
    EXPECT_EQ(wav.frequency, clip.frequency) << clip.name;
    EXPECT_NEAR(static_cast<float>(wav.samples.size()) / static_cast<float>(wav.frequency),
                clip.length, 1e-3f)
        << clip.name;
  }
  EXPECT_GT(withFile, 0);
}

// The items as the game scene reads them: its catalogue, every item of the
// data, and the start inventories against the scene's backpack.
TEST(GameData, ItemsCatalogueAndPresetsAreSound) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  world.LoadScene("SCENE_05");
  const ItemsList* catalogue = ItemsList::Instance();
  ASSERT_NE(catalogue, nullptr);
  InventoryManager* inventory = engine::FindFirst<InventoryManager>(true);
  ASSERT_NE(inventory, nullptr);

  ItemsCatalogueData data;
  for (const auto& item : catalogue->Items()) data.catalogue.push_back(item.Get());
  for (const Item* item : engine::DataLibrary::Current().AssetsOf<Item>()) data.items.push_back(item);
  for (const auto* preset : engine::DataLibrary::Current().AssetsOf<StartInventoryItemsSettings>()) {
    data.presets.push_back(preset);
  }
  data.backpackSize = inventory->BackpackSize();
  EXPECT_NE(inventory->PresetForTutorial(), nullptr);
  EXPECT_NE(inventory->PresetSkipTutorial(), nullptr);
  EXPECT_FALSE(data.catalogue.empty());

  engine::Log::SetEnabled(false);
  const std::vector<std::string> problems = CheckItemsCatalogue(data);
  engine::Log::SetEnabled(true);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

// Every scene with a tutorial: no step waits for an item that lies ready to
// pick up before the step (the pick-up would be lost and the step never end).
TEST(GameData, NoTutorialStepWaitsForAnItemThatCanBePickedUpBeforeIt) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  int tutorials = 0;
  for (const std::string& scene : engine::DataLibrary::Current().SceneNames()) {
    if (ReadText(engine::DataLibrary::Current().ScenePath(scene)).find("\"TutorialUI\"") == std::string::npos) continue;
    world.LoadScene(scene);
    for (const TutorialUI* tutorial : engine::FindAll<TutorialUI>(true)) {
      ++tutorials;
      for (const std::string& p : TutorialUI::CheckCollectables(tutorial->States(), *tutorial->sceneObject().GetScene())) {
        ADD_FAILURE() << scene << ": " << p;
      }
    }
  }
  EXPECT_GE(tutorials, 1);
}

// The receipts as the game scene reads them: each makes and takes items of
// the scene's catalogue (so what is crafted can be saved), its product name
// and description are in every language of the table, and the craft window
// lists it (a receipt left out could never be crafted).
TEST(GameData, EveryReceiptNamesCatalogueItemsTextsInEveryLanguageAndIsListed) {
  testsupport::TempFolder folder;
  testsupport::GameWorld world({folder.Path()});
  world.Boot();
  world.LoadScene("SCENE_05");
  const ItemsList* catalogue = ItemsList::Instance();
  const CraftWindow* craft = engine::FindFirst<CraftWindow>(true);
  ASSERT_TRUE(catalogue && craft);
  const auto table = engine::LocalizationTable::Load(FROSTBOUND_DATA_DIR, "Localization");
  ASSERT_TRUE(table);
  const auto listed = [&](const Receipt* r) {
    return std::any_of(craft->Receipts().begin(), craft->Receipts().end(),
                       [r](const auto& ref) { return ref.Get() == r; });
  };
  const auto inCatalogue = [&](const Item* item) {
    return std::any_of(catalogue->Items().begin(), catalogue->Items().end(),
                       [item](const auto& ref) { return ref.Get() == item; });
  };
  const auto receipts = engine::DataLibrary::Current().AssetsOf<Receipt>();
  EXPECT_FALSE(receipts.empty());
  for (const Receipt* r : receipts) {
    EXPECT_TRUE(listed(r)) << r->Name() << " is not in the craft window's _receiptCollection";
    const Item* product = r->CraftedItem.Get();
    ASSERT_NE(product, nullptr) << r->Name();
    EXPECT_TRUE(inCatalogue(product)) << r->Name() << " makes " << product->Name() << ", not in the catalogue";
    for (const auto& item : r->Resources.Items) {
      EXPECT_TRUE(inCatalogue(item.Get())) << r->Name() << " takes " << item->Name() << ", not in the catalogue";
    }
    for (LocalizationIDs key : {product->LocalName, r->LocalDesc}) {
      for (const std::string& language : table->Languages()) {
        EXPECT_NE(table->Find(engine::NameOf(key), language), nullptr)
            << r->Name() << ": no " << language << " text of " << engine::NameOf(key);
      }
    }
  }
  for (const char* instrument : {"Knife", "Bonfire", "Workbench"}) {
    for (const char* part : {"_Header", "_Desc"}) {
      const std::string key = std::string("Receipt_Need_") + instrument + part;
      for (const std::string& language : table->Languages()) {
        EXPECT_NE(table->Find(key, language), nullptr) << "no " << language << " text of " << key;
      }
    }
  }
}

}  // namespace
