#pragma once

#include <string>
#include <vector>

#include "core/SaveableBehaviour.h"
#include "engine/storage/Storage.h"

namespace testsupport {

// A world object that keeps a record of its own, as the safe keeps its
// code: a continued game reads it, a first load makes a fresh one (code
// 1234) and stores it at once. Its calls go to `calls` when given.
struct CodeKeeper : SaveableBehaviour {
  struct Data {
    int Code = 0;
    template <class V>
    static void Fields(V& v) {
      v("Code", &Data::Code);
    }
  };
  static constexpr int kFreshCode = 1234;

  int code = 0;
  std::vector<std::string>* calls = nullptr;

  void Load() override {
    if (calls) calls->push_back(SaveName + " load");
    engine::SaveStore& store = engine::Storage::Current().Saves();
    if (store.Exists(SaveName)) {
      code = store.Load<Data>(SaveName).Code;
    } else {
      code = kFreshCode;
      store.Save(SaveName, Data{code});
    }
    Initialize();
  }
  void Save() override {
    if (calls) calls->push_back(SaveName + " save");
    if (IsInitialized()) engine::Storage::Current().Saves().Save(SaveName, Data{code});
  }
};

}  // namespace testsupport
