#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/storage/Base64.h"
#include "engine/storage/SaveJournal.h"
#include "engine/storage/SaveStore.h"
#include "tests/support/DataSettings.h"
#include "tests/support/SampleRecords.h"
#include "tests/support/SaveFileOracle.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SaveStore;
using engine::SaveStoreOptions;
using engine::Vec3;
using testsupport::FileNames;
using testsupport::PlayerLocationData;
using testsupport::PlayerTransfrom;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

PlayerLocationData Location(std::string scene, float x) {
  PlayerLocationData d;
  d.CurrentScene = std::move(scene);
  d.CurrentPositionOnScene.Position = {x, 2.0f, -3.25f};
  d.CurrentPositionOnScene.CameraRotation = {10.0f, 0.0f, 0.0f};
  d.CurrentPositionOnScene.Health = 0.75f;
  return d;
}

const char* const kLocationJson =
    R"({"CurrentScene":"SCENE_05","CurrentPositionOnScene":{"Position":{"x":1.5,"y":2.0,)"
    R"("z":-3.25},"CharacterRotation":{"x":0.0,"y":0.0,"z":0.0},"CameraRotation":{"x":10.0,)"
    R"("y":0.0,"z":0.0},"Health":0.75},"IsSaveOnTransitionScene":false})";

ino_t Inode(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_ino;
}

struct Big {
  std::vector<PlayerTransfrom> Items;
  template <class V>
  static void Fields(V& v) {
    v("Items", &Big::Items);
  }
};

// A record with a declared range, as the game's records declare what they can hold.
struct Ranged {
  int Level = 5;
  std::string Name = "default";
  std::vector<int> List;
  PlayerTransfrom Where;
  bool operator==(const Ranged&) const = default;
  template <class V>
  static void Fields(V& v) {
    v("Level", &Ranged::Level, engine::record::Range{1, 10});
    v("Name", &Ranged::Name);
    v("List", &Ranged::List);
    v("Where", &Ranged::Where);
  }
};

testsupport::Bytes Filled(uint8_t value) {
  return testsupport::Bytes(32, value);
}

class SaveStoreTest : public testing::Test {
 protected:
  SaveStoreOptions Options() const {
    SaveStoreOptions options;
    options.folder = tmp_ / "save";
    options.password = testsupport::GameSavePassword();
    return options;
  }
  std::filesystem::path Folder() const { return tmp_ / "save"; }

  TempFolder tmp_;
};

TEST_F(SaveStoreTest, RecordFileIsNamedByTheKeyAndHoldsTheLayeredText) {
  SaveStore store(Options());
  ASSERT_TRUE(store.Save("PlayerLocaltionData", Location("SCENE_05", 1.5f)));
  store.WaitForFlushes();  // the record's file in place
  EXPECT_EQ(FileNames(Folder()), (std::vector<std::string>{".save-journal", "PlayerLocaltionData"}));
  const std::string file = ReadFile(Folder() / "PlayerLocaltionData");
  // Read back by independent code with the game's password.
  EXPECT_EQ(testsupport::OracleReadSaveFile(file, "q*u!dr~en&"), kLocationJson);
  EXPECT_EQ(store.Load("PlayerLocaltionData", PlayerLocationData{}), Location("SCENE_05", 1.5f));
}

TEST_F(SaveStoreTest, SameRecordTwiceGivesTwoDifferentFilesThatBothLoad) {
  SaveStore store(Options());
  const auto path = Folder() / "PlayerLocaltionData";
  const PlayerLocationData record = Location("SCENE_05", 1.5f);
  store.Save("PlayerLocaltionData", record);
  store.WaitForFlushes();
  const std::string first = ReadFile(path);
  // Written again (not left as it is) once another record came between.
  store.Save("PlayerLocaltionData", Location("SCENE_05", 2.5f));
  store.Save("PlayerLocaltionData", record);
  store.WaitForFlushes();
  const std::string second = ReadFile(path);
  EXPECT_NE(first, second);
  EXPECT_EQ(store.Load<PlayerLocationData>("PlayerLocaltionData"), record);
  WriteFile(path, first);
  EXPECT_EQ(store.Load<PlayerLocationData>("PlayerLocaltionData"), record);
}

TEST_F(SaveStoreTest, ReadsFilesWrittenByIndependentCode) {
  SaveStore store(Options());
  WriteFile(Folder() / "PlayerLocaltionData",
            testsupport::OracleSaveFile(kLocationJson, "q*u!dr~en&", Filled(1), Filled(2)));
  EXPECT_EQ(store.Load<PlayerLocationData>("PlayerLocaltionData"), Location("SCENE_05", 1.5f));

  // A bare count, with a byte-order mark and a final newline around the text.
  WriteFile(Folder() / "SCENE_05Bonfire",
            "\xef\xbb\xbf" + testsupport::OracleSaveFile("-1", "q*u!dr~en&", Filled(3), Filled(4)) +
                "\r\n");
  EXPECT_EQ(store.Load("SCENE_05Bonfire", 7), -1);
  store.Save("ActiveSlotNumber", 3);
  store.WaitForFlushes();
  EXPECT_EQ(testsupport::OracleReadSaveFile(ReadFile(Folder() / "ActiveSlotNumber"), "q*u!dr~en&"),
            "3");
}

TEST_F(SaveStoreTest, MissingKeyGivesTheDefaultWithTheWarning) {
  SaveStore store(Options());
  LogCapture log;
  EXPECT_FALSE(store.Exists("TutorialData"));
  EXPECT_EQ(store.Load("TutorialData", Location("default", 9.0f)), Location("default", 9.0f));
  const auto entries = log.Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, LogLevel::Warning);
  EXPECT_EQ(entries[0].message,
            "The specified identifier (TutorialData) does not exists. please use Exists () to "
            "check for existent before calling Load.\nreturning the default(T) instance.");
}

TEST_F(SaveStoreTest, DeleteRemovesOnlyRecordFiles) {
  SaveStore store(Options());
  store.Save("Settings", 5);
  EXPECT_TRUE(store.Exists("Settings"));
  EXPECT_TRUE(store.Delete("Settings"));
  EXPECT_FALSE(store.Exists("Settings"));
  EXPECT_EQ(store.Load("Settings", 8), 8);
  EXPECT_TRUE(store.Delete("Settings"));  // nothing left to remove

  std::filesystem::create_directory(Folder() / "Folder");
  WriteFile(Folder() / "Folder" / "inside", "keep");
  LogCapture log;
  EXPECT_TRUE(store.Exists("Folder"));
  EXPECT_FALSE(store.Delete("Folder"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "refused to delete \"Folder\""));
  EXPECT_EQ(ReadFile(Folder() / "Folder" / "inside"), "keep");
}

TEST_F(SaveStoreTest, BadKeysAreRefusedAndTouchNoFile) {
  WriteFile(tmp_ / "outside", "outside");
  SaveStore store(Options());
  store.Save("Kept", 1);
  store.WaitForFlushes();
  const auto before = FileNames(Folder());
  const std::string keptBytes = ReadFile(Folder() / "Kept");
  const std::string keys[] = {
      "",
      ".",
      "..",
      "../outside",
      "a/b",
      "sub\\x",
      "/abs",
      (tmp_ / "outside").string(),
      std::string("Kept\0x", 6),
      ".save-journal",
      ".tmp-0123456789abcdef",
  };
  for (const std::string& key : keys) {
    LogCapture log;
    EXPECT_FALSE(store.Save(key, 2)) << key;
    EXPECT_EQ(store.Load(key, 3), 3) << key;
    EXPECT_FALSE(store.Exists(key)) << key;
    EXPECT_FALSE(store.Delete(key)) << key;
    EXPECT_EQ(log.Count(LogLevel::Error, "refused"), 4) << key;
  }
  EXPECT_EQ(FileNames(Folder()), before);
  EXPECT_EQ(ReadFile(Folder() / "Kept"), keptBytes);
  EXPECT_EQ(ReadFile(tmp_ / "outside"), "outside");
}

TEST_F(SaveStoreTest, DamagedRecordsLoadAsDefaultAndAreKeptAsideOnce) {
  const std::string good =
      testsupport::OracleSaveFile(kLocationJson, "q*u!dr~en&", Filled(5), Filled(6));
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"garbage", "hello, not a save file"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"cut to whole groups", good.substr(0, good.size() - 44)},
      {"other password", testsupport::OracleSaveFile(kLocationJson, "other", Filled(5), Filled(6))},
      {"inner text not Base64",
       testsupport::OracleEncode("!!", "q*u!dr~en&", Filled(1), Filled(1))},
      {"not JSON",
       testsupport::OracleSaveFile("{\"CurrentScene\":", "q*u!dr~en&", Filled(1), Filled(1))},
      {"wrong kind", testsupport::OracleSaveFile("[1,2]", "q*u!dr~en&", Filled(1), Filled(1))},
  };
  const PlayerLocationData fallback = Location("fallback", 4.0f);
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(Folder());
    SaveStore store(Options());
    const auto path = Folder() / "PlayerLocaltionData";
    const auto aside = Folder() / "PlayerLocaltionData.damaged";
    WriteFile(path, content);
    {
      LogCapture log;
      EXPECT_EQ(store.Load("PlayerLocaltionData", fallback), fallback);
      EXPECT_TRUE(log.Contains(LogLevel::Error, "\"PlayerLocaltionData\" is damaged"));
      EXPECT_FALSE(log.Contains(LogLevel::Error, "q*u!dr~en&"));
    }
    EXPECT_EQ(ReadFile(aside), content);
    EXPECT_EQ(ReadFile(path), content);  // still in place: the saved game still exists
    EXPECT_TRUE(store.Exists("PlayerLocaltionData"));
    const ino_t asideInode = Inode(aside);
    EXPECT_EQ(store.Load("PlayerLocaltionData", fallback), fallback);
    EXPECT_EQ(Inode(aside), asideInode) << "copied aside again";

    ASSERT_TRUE(store.Save("PlayerLocaltionData", Location("SCENE_05", 1.5f)));
    EXPECT_EQ(store.Load("PlayerLocaltionData", fallback), Location("SCENE_05", 1.5f));
    EXPECT_EQ(ReadFile(aside), content);
  }
}

// A save stopped at any of its file steps (the journal's commit, each temporary file written,
// each flushed, each rename, the folder's flush, the journal emptied): the folder opened again
// holds every record of the new one, and nothing else. (No record file is touched before the
// commit; a journal cut short before it is dropped, see the next test.)
// The new save may also leave records that have not changed as they are: those the store
// wrote in the old save itself, or read back from it, stay untouched and the rest is still all
// or nothing.
TEST_F(SaveStoreTest, KillAtEveryStepOfASaveLeavesAllOrNothing) {
  testing::FLAGS_gtest_death_test_style = "fast";
  SaveStoreOptions options = Options();
  const std::vector<std::string> keys = {"A", "B", "C", "D"};
  // The old save has A, B and C; the new one changes B (or, in the first case, all three)
  // and adds D.
  enum class Unchanged { None, Written, Read };
  auto writeOld = [&](SaveStore& store) {
    store.BeginBatch();
    for (int i = 0; i < 3; ++i) store.Save(keys[i], Location("old", float(i)));
    ASSERT_TRUE(store.CommitBatch());
  };
  for (Unchanged unchanged : {Unchanged::None, Unchanged::Written, Unchanged::Read}) {
    const bool keepsAC = unchanged != Unchanged::None;
    const auto newScene = [&](size_t i) { return keepsAC && i % 2 == 0 ? "old" : "new"; };
    const int written = keepsAC ? 2 : static_cast<int>(keys.size());
    const int steps = 3 * written + 3;
    for (int kill = 1; kill <= steps; ++kill) {
      SCOPED_TRACE("case " + std::to_string(static_cast<int>(unchanged)) + ", killed at step " +
                   std::to_string(kill));
      std::filesystem::remove_all(Folder());
      options.helperThreads = 0;  // no threads in this process when the death test forks
      {
        SaveStore store(options);
        writeOld(store);
      }
      SaveStoreOptions dying = options;
      dying.helperThreads = 2;
      auto seen = std::make_shared<std::atomic<int>>(0);
      auto killer = [kill, seen](engine::AtomicFile::Stage, const std::filesystem::path&) {
        if (++*seen == kill) ::_exit(0);
      };
      EXPECT_EXIT(
          {
            SaveStore store(dying);
            if (unchanged == Unchanged::Written) writeOld(store);
            if (unchanged == Unchanged::Read) {
              for (int i = 0; i < 3; ++i) store.Load<PlayerLocationData>(keys[i]);
            }
            store.SetObserver(killer);
            store.BeginBatch();
            for (size_t i = 0; i < keys.size(); ++i) {
              store.Save(keys[i], Location(newScene(i), float(i)));
            }
            store.CommitBatch();
          },
          testing::ExitedWithCode(0), "");

      LogCapture log;
      SaveStore store(options);
      for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.Load<PlayerLocationData>(keys[i]), Location(newScene(i), float(i)))
            << keys[i];
      }
      EXPECT_EQ(FileNames(Folder()), (std::vector<std::string>{".save-journal", "A", "B", "C", "D"}))
          << "left-over temporary files";
      EXPECT_TRUE(engine::SaveJournal::IsEmpty(ReadFile(Folder() / ".save-journal")));
      EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    }
  }
}

TEST_F(SaveStoreTest, StartRemovesTemporaryFilesAndDropsAJournalThatWasNotComplete) {
  {
    SaveStore store(Options());
    store.Save("A", 1);
  }
  WriteFile(Folder() / ".tmp-00000000deadbeef", "half a record");
  std::string journal = engine::SaveJournal::Encode({{"A", ReadFile(Folder() / "A")}});
  journal.pop_back();
  WriteFile(Folder() / ".save-journal", journal);
  LogCapture log;
  SaveStore store(Options());
  EXPECT_EQ(store.Load("A", 0), 1);
  EXPECT_EQ(FileNames(Folder()), (std::vector<std::string>{".save-journal", "A"}));
  EXPECT_TRUE(engine::SaveJournal::IsEmpty(ReadFile(Folder() / ".save-journal")));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "removed 1 temporary file"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "stopped before it was complete"));
}

// Damage inside a record that parses: the root, a member of the wrong kind or out of its
// range. Each is kept aside and logged; a damaged member keeps its default and the rest loads.
TEST_F(SaveStoreTest, DamageInsideARecordIsKeptAsideAndTheRestLoads) {
  Ranged full;
  full.Level = 7;
  full.Name = "kept";
  full.List = {1, 2};
  full.Where.Health = 0.5f;
  Ranged fallback;
  fallback.Name = "fallback";
  Ranged levelDefault = full;
  levelDefault.Level = 5;
  Ranged listDefault = full;
  listDefault.List = {1, 0};
  Ranged healthDefault = full;
  healthDefault.Where.Health = 1.0f;
  const std::string rest = R"("Name":"kept","List":[1,2],"Where":{"Health":0.5})";
  struct Case {
    const char* name;
    std::string json;
    Ranged expected;
    const char* logged;
  };
  const Case cases[] = {
      {"null root", "null", fallback, "it is null"},
      {"empty object", "{}", fallback, "none of the record's members"},
      {"only unknown members", R"({"Other":1})", fallback, "none of the record's members"},
      {"an array for the record", "[7]", fallback, "another kind"},
      {"a member of the wrong kind", R"({"Level":"seven",)" + rest + "}", levelDefault,
       "Level is string, not an integer"},
      {"a member out of its range", R"({"Level":11,)" + rest + "}", levelDefault,
       "Level is 11, outside 1 to 10"},
      {"a member beyond the integers", R"({"Level":1e30,)" + rest + "}", levelDefault, "Level is"},
      {"a member that is null", R"({"Level":null,)" + rest + "}", levelDefault, nullptr},
      {"an element of the wrong kind", R"({"Level":7,"Name":"kept","List":[1,true],"Where":{"Health":0.5}})",
       listDefault, "List[1] is boolean"},
      {"a nested member beyond a float", R"({"Level":7,"Name":"kept","List":[1,2],"Where":{"Health":1e39}})",
       healthDefault, "Where.Health is the number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Folder());
    SaveStore store(Options());
    const std::string file = testsupport::OracleSaveFile(c.json, "q*u!dr~en&", Filled(1), Filled(2));
    WriteFile(Folder() / "Ranged", file);
    LogCapture log;
    EXPECT_EQ(store.Load("Ranged", fallback), c.expected);
    if (c.logged == nullptr) {
      EXPECT_FALSE(log.Contains(LogLevel::Error, "damaged"));
      EXPECT_FALSE(std::filesystem::exists(Folder() / "Ranged.damaged"));
      continue;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Ranged\" is damaged")) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.json;
    EXPECT_EQ(ReadFile(Folder() / "Ranged.damaged"), file);
  }
}

TEST_F(SaveStoreTest, AnOwnerReportsDamageItFindsAndTheFileIsKeptAside) {
  SaveStore store(Options());
  store.Save("Count", 5);
  store.WaitForFlushes();
  const std::string file = ReadFile(Folder() / "Count");
  LogCapture log;
  store.ReportDamaged("Count", "5 is more than the game holds");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Count\" is damaged (5 is more than the game holds)"));
  EXPECT_EQ(ReadFile(Folder() / "Count.damaged"), file);
}

TEST_F(SaveStoreTest, AChangedPasswordIsToldOncePlainly) {
  SaveStoreOptions options = Options();
  options.password = "an earlier password";
  {
    SaveStore store(options);
    store.Save("A", 1);
    store.Save("B", 2);
  }
  SaveStore store(Options());
  LogCapture log;
  EXPECT_EQ(store.Load("A", 0), 0);
  EXPECT_EQ(store.Load("B", 0), 0);
  EXPECT_TRUE(store.PasswordMismatch());
  EXPECT_EQ(log.Count(LogLevel::Error, "cannot be decrypted with this build's save password"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "is damaged"), 2);
  EXPECT_FALSE(log.Contains(LogLevel::Error, "an earlier password"));
}

// A FIFO is never waited on, a link never followed, and neither is written through.
TEST_F(SaveStoreTest, RecordNamesThatAreNotRegularFilesAreNotOpened) {
  SaveStore store(Options());
  WriteFile(tmp_ / "outside", testsupport::OracleSaveFile("5", "q*u!dr~en&", Filled(1), Filled(2)));
  ASSERT_EQ(::mkfifo((Folder() / "Fifo").c_str(), 0644), 0);
  std::filesystem::create_symlink(tmp_ / "outside", Folder() / "Link");
  for (const char* key : {"Fifo", "Link"}) {
    SCOPED_TRACE(key);
    LogCapture log;
    EXPECT_EQ(store.Load(key, 7), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
  }
  EXPECT_FALSE(store.Save("Fifo", 1));  // a FIFO's name is not a record's
  EXPECT_TRUE(store.Save("Link", 2));   // the link itself is replaced
  EXPECT_EQ(store.Load("Link", 0), 2);
  EXPECT_EQ(testsupport::OracleReadSaveFile(ReadFile(tmp_ / "outside"), "q*u!dr~en&"), "5");
}

TEST_F(SaveStoreTest, FolderIsMadeWhenMissing) {
  SaveStoreOptions options = Options();
  options.folder = tmp_ / "a" / "b" / "c";
  SaveStore store(options);
  EXPECT_TRUE(std::filesystem::is_directory(options.folder));
  std::filesystem::remove_all(tmp_ / "a");
  EXPECT_TRUE(store.Save("Time", 1));
  EXPECT_EQ(store.Load("Time", 0), 1);
}

TEST_F(SaveStoreTest, PasswordIsASettingOfTheStore) {
  SaveStoreOptions options = Options();
  options.password = "another one";
  SaveStore store(options);
  store.Save("PlayerLocaltionData", Location("SCENE_05", 1.5f));
  store.WaitForFlushes();
  const std::string file = ReadFile(Folder() / "PlayerLocaltionData");
  EXPECT_EQ(testsupport::OracleReadSaveFile(file, "another one"), kLocationJson);
  EXPECT_EQ(store.Load<PlayerLocationData>("PlayerLocaltionData"), Location("SCENE_05", 1.5f));

  store.SetPassword(testsupport::GameSavePassword());
  LogCapture log;
  EXPECT_EQ(store.Load<PlayerLocationData>("PlayerLocaltionData"), PlayerLocationData{});
  EXPECT_FALSE(log.Contains(LogLevel::Error, "another one"));
}

TEST_F(SaveStoreTest, AStoreWithoutAPasswordIsRefused) {
  SaveStoreOptions options = Options();
  options.password.clear();
  EXPECT_THROW(SaveStore{options}, std::invalid_argument);
  SaveStore store(Options());
  EXPECT_THROW(store.SetPassword(""), std::invalid_argument);
}

TEST_F(SaveStoreTest, LargeRecordRoundTrips) {
  Big big;
  for (int i = 0; i < 1200; ++i) {
    PlayerTransfrom t;
    t.Position = {i * 0.5f, -i * 0.25f, i / 3.0f};
    t.Health = i / 1200.0f;
    big.Items.push_back(t);
  }
  SaveStore store(Options());
  ASSERT_TRUE(store.Save("Big", big));
  store.WaitForFlushes();
  EXPECT_GT(std::filesystem::file_size(Folder() / "Big"), 100'000u);
  EXPECT_EQ(store.Load<Big>("Big").Items, big.Items);
}

TEST_F(SaveStoreTest, BatchedSavesWaitForTheCommitAndReadsSeeThem) {
  SaveStore store(Options());
  store.Save("TutorialData", 1);
  store.BeginBatch();
  EXPECT_TRUE(store.Save("TutorialData", 2));
  EXPECT_TRUE(store.Save("Time", 10));
  EXPECT_TRUE(store.Save("Time", 11));
  store.BeginBatch();  // a saver opening its own batch inside
  EXPECT_TRUE(store.Save("Settings", 3));
  EXPECT_TRUE(store.CommitBatch());
  EXPECT_FALSE(std::filesystem::exists(Folder() / "Time"));
  EXPECT_TRUE(store.Exists("Time"));
  EXPECT_EQ(store.Load("Time", 0), 11);
  EXPECT_EQ(store.Load("TutorialData", 0), 2);
  EXPECT_TRUE(store.InBatch());
  EXPECT_TRUE(store.CommitBatch());
  EXPECT_FALSE(store.InBatch());
  store.WaitForFlushes();

  SaveStore other(Options());
  EXPECT_EQ(other.Load("TutorialData", 0), 2);
  EXPECT_EQ(other.Load("Time", 0), 11);
  EXPECT_EQ(other.Load("Settings", 0), 3);
  EXPECT_EQ(FileNames(Folder()),
            (std::vector<std::string>{".save-journal", "Settings", "Time", "TutorialData"}));
}

// The journal is the only write before the save returns; the record files follow on the
// helpers, each written and flushed before the renames, then the folder and the journal.
TEST_F(SaveStoreTest, BatchCommitsItsJournalBeforeWritingAnyRecordFile) {
  using Stage = engine::AtomicFile::Stage;
  std::mutex mutex;
  std::vector<Stage> stages;
  SaveStoreOptions options = Options();
  options.helperThreads = 3;
  std::vector<std::string> written, flushed;
  options.observer = [&](Stage stage, const std::filesystem::path& target) {
    std::lock_guard lock(mutex);
    stages.push_back(stage);
    if (stage == Stage::TempWritten) written.push_back(target.filename().string());
    if (stage == Stage::TempFlushed) {
      flushed.push_back(target.filename().string());
      EXPECT_NE(std::find(written.begin(), written.end(), flushed.back()), written.end());
    }
  };
  {
    SaveStore store(options);
    store.BeginBatch();
    for (int i = 0; i < 40; ++i) store.Save("Record" + std::to_string(i), Location("s", float(i)));
    EXPECT_TRUE(store.CommitBatch());
    for (int i = 0; i < 40; ++i) {
      EXPECT_EQ(store.Load<PlayerLocationData>("Record" + std::to_string(i)),
                Location("s", float(i)));
    }
  }  // the end of the store waits for the flushes
  ASSERT_EQ(stages.size(), 123u);
  EXPECT_EQ(stages[0], Stage::JournalCommitted);
  // Written and flushed side by side, each file written before it is flushed.
  EXPECT_EQ(std::count(stages.begin() + 1, stages.begin() + 81, Stage::TempWritten), 40);
  EXPECT_EQ(std::count(stages.begin() + 1, stages.begin() + 81, Stage::TempFlushed), 40);
  std::sort(written.begin(), written.end());
  EXPECT_EQ(std::unique(written.begin(), written.end()) - written.begin(), 40);
  for (size_t i = 81; i < 121; ++i) EXPECT_EQ(stages[i], Stage::Replaced) << i;
  EXPECT_EQ(stages[121], Stage::FolderFlushed);
  EXPECT_EQ(stages[122], Stage::JournalCleared);
  EXPECT_EQ(FileNames(Folder()).size(), 41u);  // the records and the journal, no temporary file
}

// Between the commit and the files' arrival in their places, the store answers with the
// committed save: the helper writing the files is held back until the reads are done.
TEST_F(SaveStoreTest, ReadsAnswerWithTheCommittedSaveUntilItsFilesAreInPlace) {
  using Stage = engine::AtomicFile::Stage;
  SaveStoreOptions options = Options();
  options.helperThreads = 1;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> hold{false};
  options.observer = [&](Stage stage, const std::filesystem::path&) {
    if (stage == Stage::TempWritten && hold) released.wait();
  };
  SaveStore store(options);
  store.Save("Time", 10);
  store.WaitForFlushes();
  hold = true;
  store.BeginBatch();
  store.Save("Time", 11);
  store.Save("Settings", 3);
  ASSERT_TRUE(store.CommitBatch());
  EXPECT_EQ(store.Load("Time", 0), 11);
  EXPECT_EQ(store.Load("Settings", 0), 3);
  EXPECT_TRUE(store.Exists("Settings"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "Settings"));  // not yet in place
  release.set_value();
  store.WaitForFlushes();
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Settings"));
  SaveStore next(Options());
  EXPECT_EQ(next.Load("Time", 0), 11);
  EXPECT_EQ(next.Load("Settings", 0), 3);
}

// A committed record whose file cannot be put in place (its name taken by a folder after the
// commit) is not lost: reads answer with it, the next save's journal holds it again whatever
// that save writes, and it reaches its place at the next start once its name is free. A
// Delete drops it from the journal too.
TEST_F(SaveStoreTest, ARecordThatCannotBePutInPlaceStaysCommitted) {
  using Stage = engine::AtomicFile::Stage;
  for (const bool deleted : {false, true}) {
    SCOPED_TRACE(deleted ? "deleted" : "next start");
    std::filesystem::remove_all(Folder());
    const auto blocked = Folder() / "B";
    bool block = true;
    SaveStoreOptions options = Options();
    options.observer = [&](Stage stage, const std::filesystem::path&) {
      if (stage != Stage::JournalCommitted || !block) return;
      block = false;
      std::filesystem::create_directory(blocked);
      WriteFile(blocked / "x", "x");
    };
    {
      SaveStore store(options);
      LogCapture log;
      store.BeginBatch();
      store.Save("A", 1);
      store.Save("B", 1);
      EXPECT_TRUE(store.CommitBatch());
      store.WaitForFlushes();
      EXPECT_TRUE(log.Contains(LogLevel::Error, "\"B\" could not be put in place"));
      EXPECT_EQ(store.Load("B", 0), 1);
      EXPECT_EQ(store.Load("A", 0), 1);

      EXPECT_TRUE(store.Save("A", 2));
      store.WaitForFlushes();
      const auto journal = engine::SaveJournal::Decode(ReadFile(Folder() / ".save-journal"));
      ASSERT_TRUE(journal);
      std::vector<std::string> keys;
      for (const auto& entry : *journal) keys.push_back(entry.key);
      std::sort(keys.begin(), keys.end());
      EXPECT_EQ(keys, (std::vector<std::string>{"A", "B"}));
      EXPECT_EQ(store.Load("B", 0), 1);

      std::filesystem::remove_all(blocked);
      if (deleted) {
        EXPECT_TRUE(store.Delete("B"));
        EXPECT_FALSE(store.Exists("B"));
      }
    }
    LogCapture log;
    SaveStore next(Options());
    EXPECT_EQ(next.Load("A", 0), 2);
    if (deleted) {
      EXPECT_FALSE(next.Exists("B"));
    } else {
      EXPECT_EQ(next.Load("B", 0), 1);
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "put in place from its journal"));
    }
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  }
}

TEST_F(SaveStoreTest, AFailedRecordFailsTheWholeBatchAndEveryPreviousRecordStays) {
  SaveStore store(Options());
  store.Save("First", 1);
  store.Save("Blocked", 1);
  store.WaitForFlushes();
  std::filesystem::remove(Folder() / "Blocked");
  std::filesystem::create_directory(Folder() / "Blocked");  // no record can take its place
  WriteFile(Folder() / "Blocked" / "x", "x");
  const auto before = FileNames(Folder());
  store.BeginBatch();
  store.Save("First", 2);
  store.Save("Blocked", 2);
  store.Save("Last", 3);
  LogCapture log;
  EXPECT_FALSE(store.CommitBatch());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Blocked\" was not written"));
  EXPECT_EQ(store.Load("First", 0), 1);
  EXPECT_FALSE(store.Exists("Last"));
  EXPECT_EQ(FileNames(Folder()), before);
}

TEST_F(SaveStoreTest, DeleteInsideABatchDropsThePendingRecord) {
  SaveStore store(Options());
  store.Save("Old", 1);
  store.BeginBatch();
  store.Save("Old", 2);
  store.Save("New", 3);
  store.Save("Other", 4);
  EXPECT_TRUE(store.Delete("Old"));
  EXPECT_TRUE(store.Delete("New"));
  EXPECT_FALSE(store.Exists("Old"));
  EXPECT_FALSE(store.Exists("New"));
  EXPECT_EQ(store.Load("Other", 0), 4);
  EXPECT_TRUE(store.CommitBatch());
  store.WaitForFlushes();
  EXPECT_EQ(FileNames(Folder()), (std::vector<std::string>{".save-journal", "Other"}));
}

// A removal outside a batch is on disk when Delete returns; the removals of a batch reach the
// disk together, with its commit and before its journal, so a save that replaces what was
// removed never lands while the removal could still come undone.
TEST_F(SaveStoreTest, RemovalsInABatchReachTheDiskWithItsCommitBeforeItsJournal) {
  using Stage = engine::AtomicFile::Stage;
  std::mutex mutex;
  std::vector<Stage> stages;
  SaveStoreOptions options = Options();
  options.observer = [&](Stage stage, const std::filesystem::path&) {
    std::lock_guard lock(mutex);
    stages.push_back(stage);
  };
  SaveStore store(options);
  for (const char* key : {"Safe", "Winch", "Kept"}) store.Save(key, 1);
  store.WaitForFlushes();
  auto seen = [&] {
    std::lock_guard lock(mutex);
    std::vector<Stage> out;
    out.swap(stages);
    return out;
  };
  seen();
  EXPECT_TRUE(store.Delete("Kept"));
  EXPECT_EQ(seen(), std::vector<Stage>{Stage::RemovalsFlushed});

  store.BeginBatch();
  EXPECT_TRUE(store.Delete("Safe"));
  EXPECT_TRUE(store.Delete("Winch"));
  EXPECT_FALSE(store.Exists("Safe"));
  EXPECT_TRUE(store.Save("Safe", 2));
  EXPECT_TRUE(seen().empty());  // nothing flushed before the commit
  EXPECT_TRUE(store.CommitBatch());
  store.WaitForFlushes();
  const std::vector<Stage> commit = seen();
  const auto removals = std::find(commit.begin(), commit.end(), Stage::RemovalsFlushed);
  const auto journal = std::find(commit.begin(), commit.end(), Stage::JournalCommitted);
  ASSERT_NE(journal, commit.end());
  EXPECT_LT(removals, journal);
  EXPECT_EQ(std::count(commit.begin(), commit.end(), Stage::RemovalsFlushed), 1);

  // A batch of removals alone flushes them at its commit too.
  store.BeginBatch();
  EXPECT_TRUE(store.Delete("Safe"));
  EXPECT_TRUE(seen().empty());
  EXPECT_TRUE(store.CommitBatch());
  EXPECT_EQ(seen(), std::vector<Stage>{Stage::RemovalsFlushed});
  EXPECT_EQ(FileNames(Folder()), (std::vector<std::string>{".save-journal"}));
}

TEST_F(SaveStoreTest, ClosingTheStoreCommitsAnOpenBatch) {
  {
    SaveStore store(Options());
    store.BeginBatch();
    store.Save("Time", 42);
  }
  SaveStore store(Options());
  EXPECT_EQ(store.Load("Time", 0), 42);
}

// A save leaves the file of a record that has not changed since the store wrote it, or read
// it back whole, as it is (no temporary file, no journal entry); a changed record, and one
// whose file is no longer the one the store knows (replaced, written over, removed, kept aside
// as damaged, or under a changed password), is written again.
TEST_F(SaveStoreTest, UnchangedRecordsAreLeftAsTheyAreAndEveryOtherIsWritten) {
  using Stage = engine::AtomicFile::Stage;
  std::vector<std::string> tempWritten;
  std::mutex mutex;
  SaveStoreOptions options = Options();
  options.observer = [&](Stage stage, const std::filesystem::path& target) {
    std::lock_guard lock(mutex);
    if (stage == Stage::TempWritten) tempWritten.push_back(target.filename().string());
  };
  const auto a = Folder() / "A";
  auto save = [&](SaveStore& store, float aValue, float bValue) {
    tempWritten.clear();
    store.BeginBatch();
    store.Save("A", Location("s", aValue));
    store.Save("B", Location("s", bValue));
    EXPECT_TRUE(store.CommitBatch());
    store.WaitForFlushes();
    std::sort(tempWritten.begin(), tempWritten.end());
    return tempWritten;
  };
  using Names = std::vector<std::string>;
  {
    SaveStore store(options);
    EXPECT_EQ(save(store, 1.0f, 1.0f), (Names{"A", "B"}));
    const std::string aFile = ReadFile(a);
    const ino_t aInode = Inode(a);
    EXPECT_EQ(save(store, 1.0f, 2.0f), (Names{"B"}));
    EXPECT_EQ(ReadFile(a), aFile);
    EXPECT_EQ(Inode(a), aInode);
    EXPECT_EQ(store.Load<PlayerLocationData>("B"), Location("s", 2.0f));

    // Someone else's file under the key: the same record from other code, then one written
    // over in place with the same length.
    WriteFile(a, testsupport::OracleSaveFile(engine::record::ToJson(Location("s", 1.0f), "A"),
                                             "q*u!dr~en&", Filled(1), Filled(2)));
    EXPECT_EQ(save(store, 1.0f, 2.0f), (Names{"A"}));
    std::string same = ReadFile(a);
    std::filesystem::remove(a);
    EXPECT_EQ(save(store, 1.0f, 2.0f), (Names{"A"}));
    EXPECT_EQ(store.Load<PlayerLocationData>("A"), Location("s", 1.0f));

    // Damaged in place: the load keeps it aside and the next save replaces it.
    same = ReadFile(a);
    same[10] = same[10] == 'A' ? 'B' : 'A';
    {
      std::ofstream out(a, std::ios::in | std::ios::out | std::ios::binary);
      out.write(same.data(), static_cast<std::streamsize>(same.size()));
    }
    LogCapture log;
    EXPECT_EQ(store.Load("A", Location("fallback", 0.0f)), Location("fallback", 0.0f));
    EXPECT_EQ(save(store, 1.0f, 2.0f), (Names{"A"}));
    EXPECT_EQ(store.Load<PlayerLocationData>("A"), Location("s", 1.0f));

    store.SetPassword("another one");
    EXPECT_EQ(save(store, 1.0f, 2.0f), (Names{"A", "B"}));
    store.SetPassword(testsupport::GameSavePassword());
    EXPECT_EQ(save(store, 1.0f, 2.0f), (Names{"A", "B"}));
    EXPECT_TRUE(store.Delete("B"));
    EXPECT_EQ(save(store, 1.0f, 2.0f), (Names{"B"}));
  }
  // The next run knows the files it has read back.
  SaveStore next(options);
  EXPECT_EQ(save(next, 1.0f, 2.0f), (Names{"A", "B"}));
  EXPECT_EQ(next.Load<PlayerLocationData>("A"), Location("s", 1.0f));
  SaveStore reading(options);
  EXPECT_EQ(reading.Load<PlayerLocationData>("A"), Location("s", 1.0f));
  EXPECT_EQ(save(reading, 1.0f, 3.0f), (Names{"B"}));
  EXPECT_EQ(testsupport::OracleReadSaveFile(ReadFile(Folder() / "B"), "q*u!dr~en&"),
            engine::record::ToJson(Location("s", 3.0f), "B"));
}

// A record's file starts with 32 bytes of salt and 32 of initialisation vector (under Base64).
struct SaltAndVector {
  std::string salt, vector;
};
SaltAndVector HeaderOf(const std::filesystem::path& file) {
  const auto bytes = engine::Base64::Decode(ReadFile(file));
  if (!bytes || bytes->size() < 64) {
    ADD_FAILURE() << file << " is not an encoded record";
    return {};
  }
  return {std::string(bytes->begin(), bytes->begin() + 32),
          std::string(bytes->begin() + 32, bytes->begin() + 64)};
}

// The costly key is derived once per key and run: later writes of that key keep its salt (each
// with a fresh vector, so no two files are alike); another key, a changed password and the
// next run draw new salts, and every file still reads back by independent code.
TEST_F(SaveStoreTest, AKeyKeepsItsSaltForTheRunAndEveryWriteDrawsAFreshVector) {
  const auto path = Folder() / "PlayerLocaltionData";
  const PlayerLocationData record = Location("SCENE_05", 1.5f);
  SaltAndVector first, second, other, changed;
  {
    SaveStore store(Options());
    ASSERT_TRUE(store.Save("PlayerLocaltionData", record));
    store.WaitForFlushes();
    first = HeaderOf(path);
    store.BeginBatch();
    store.Save("PlayerLocaltionData", Location("SCENE_05", 2.5f));
    store.Save("Time", 42);
    ASSERT_TRUE(store.CommitBatch());
    store.Save("PlayerLocaltionData", record);
    store.WaitForFlushes();
    second = HeaderOf(path);
    other = HeaderOf(Folder() / "Time");
    EXPECT_EQ(second.salt, first.salt);
    EXPECT_NE(second.vector, first.vector);
    EXPECT_NE(other.salt, first.salt);
    EXPECT_EQ(testsupport::OracleReadSaveFile(ReadFile(path), "q*u!dr~en&"), kLocationJson);
    EXPECT_EQ(testsupport::OracleReadSaveFile(ReadFile(Folder() / "Time"), "q*u!dr~en&"), "42");
    // Read back through the kept key, and through a derived one for a file of another salt.
    EXPECT_EQ(store.Load<PlayerLocationData>("PlayerLocaltionData"), record);
    WriteFile(path, testsupport::OracleSaveFile(kLocationJson, "q*u!dr~en&", Filled(1), Filled(2)));
    EXPECT_EQ(store.Load<PlayerLocationData>("PlayerLocaltionData"), record);

    store.SetPassword("another one");
    store.Save("PlayerLocaltionData", record);
    store.WaitForFlushes();
    changed = HeaderOf(path);
    EXPECT_NE(changed.salt, first.salt);
    EXPECT_EQ(testsupport::OracleReadSaveFile(ReadFile(path), "another one"), kLocationJson);
    EXPECT_EQ(store.Load<PlayerLocationData>("PlayerLocaltionData"), record);
  }
  SaveStore next(Options());
  next.Save("PlayerLocaltionData", record);
  next.WaitForFlushes();
  const SaltAndVector nextRun = HeaderOf(path);
  EXPECT_NE(nextRun.salt, first.salt);
  EXPECT_NE(nextRun.salt, changed.salt);
  EXPECT_EQ(next.Load<PlayerLocationData>("PlayerLocaltionData"), record);
}

}  // namespace
