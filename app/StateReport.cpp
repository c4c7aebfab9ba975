/*
 * Reads the running game into one GameState and turns that value into JSON, a file or a line of
 * text. CaptureState asks the game's systems and scene objects; ToJson, WriteStateFile and
 * ViewLine then work from the struct, so the same captured state gives matching output in each
 * form. A system or component that is absent leaves its field at the default, and an empty
 * optional becomes null in the JSON or a dash or plain word in the view line. RoundSignificant is
 * applied on the way to JSON, not on capture, so the struct keeps the full values.
 */
#include "app/StateReport.h"

#include "app/ScreenReading.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/SaveSystem.h"
#include "core/TimeSystem.h"
#include "core/daynight/DayNightSystem.h"
#include "core/daynight/SnowFXHandler.h"
#include "core/sleep/SleepHandler.h"
#include "core/temperature/ExternalTemperatureManager.h"
#include "engine/data/EnumNames.h"
#include "engine/render/Light.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "player/PlayerManager.h"
#include "player/bonfire/Bonfire.h"
#include "player/bonfire/BonfireHealth.h"
#include "player/health/BloodPoint.h"
#include "player/shelter/Shelter.h"
#include "player/temperature/PlayerTemperature.h"
#include "progression/ads/AdsSystem.h"
#include "inventory/craft/CraftWindow.h"
#include "inventory/craft/Receipt.h"
#include "inventory/weight/AdditionalWeightBonus.h"
#include "progression/internet/InternetConnectionSystem.h"
#include "progression/quests/QuestSystem.h"
#include "progression/tasks/TaskSystem.h"
#include "core/SceneTransition.h"
#include "world/breaking/BreakableObject.h"
#include "world/breaking/CommonBreakableObject.h"
#include "world/persistence/CollectableResource.h"
#include "world/combat/ComplexHittableCollider.h"
#include "world/creatures/AISpawnSystem.h"
#include "world/creatures/AnimalController.h"
#include "world/creatures/IMovementBarrier.h"
#include "world/creatures/SpawnRule.h"
#include "player/health/HealthController.h"
#include "player/health/Health.h"
#include "progression/tutorial/LessonWindow.h"
#include "progression/tutorial/TutorialUI.h"

namespace app {

// Starts from a default GameState and overwrites only what it finds, which is why the system and
// component lookups are guarded. `sounds` and `loadingScreens` are not touched here: whoever keeps
// those lists has to add them after this call and before ToJson.
GameState CaptureState() {
  GameState s;
  s.scene = engine::Engine::Current().ActiveScene().Name();
  if (const TimeSystem* clock = TimeSystem::Instance()) {
    // The default day, hour and minute read the same as midnight of day 0; this flag is what lets
    // ViewLine tell a missing clock from that moment.
    s.hasClock = true;
    s.day = clock->ActiveDay();
    s.hour = clock->ActiveHour();
    s.minute = clock->ActiveMinute();
  }
  if (const SaveSystem* save = SaveSystem::Instance()) s.coins = save->GetMoney();
  if (const AdsSystem* ads = AdsSystem::Instance()) {
    // Once the system exists a count of 0 is stored as a value, so null means "no ads system" and
    // 0 means "no ad shown yet".
    s.shownRewarded = ads->ShownRewardedCount();
    s.shownInterstitial = ads->ShownInterstitialCount();
  }
  if (const InternetConnectionSystem* internet = InternetConnectionSystem::Instance()) {
    s.internetConnected = internet->ConnectionStatus();
    s.internetBlocking = internet->IsBlocking();
  }
  if (const auto* outside = engine::FindFirst<Systems::Temperature::ExternalTemperatureManager>()) {
    // Has to be read before the player block further down, which adds it to the player's warmth.
    s.outsideTemperature = outside->CurrentTemperature();
  }
  if (const DayNightSystem* dayNight = engine::FindFirst<DayNightSystem>()) {
    if (const engine::Light* light = dayNight->DirectionalLight()) s.light = light->Intensity();
  }
  if (const SnowFXHandler* snow = engine::FindFirst<SnowFXHandler>()) {
    if (const auto type = snow->CurrentSnowType()) s.snow = engine::NameOf(*type);
  }
  // The remaining hours are taken only from an active bonus, so one that is not running reads as
  // none and not as 0 hours.
  if (const AdditionalWeightBonus* bonus = engine::FindFirst<AdditionalWeightBonus>();
      bonus != nullptr && bonus->IsActive()) {
    s.weightBonusHours = bonus->TimeToEndBonus();
  }
  if (const auto breakables = engine::FindAll<BreakableObject>(true); !breakables.empty()) {
    GameState::BreakablesReading reading;
    for (BreakableObject* b : breakables) {
      // A creature's body is no world breakable: it comes and goes with the creature.
      if (dynamic_cast<const CommonBreakableObject*>(b) != nullptr) continue;
      (b->Alive() ? reading.alive : reading.broken) += 1;
    }
    s.breakables = reading;
  }
  if (const auto resources = engine::FindAll<CollectableResource>(); !resources.empty()) {
    // emplace starts both counters at 0 and returns a reference into `s`, so the loop counts in
    // place and nothing has to be copied back.
    GameState::CollectablesReading& counts = s.collectables.emplace();
    for (const CollectableResource* resource : resources) {
      ++(resource->IsCollected() ? counts.collected : counts.available);
    }
  }
  if (const CraftWindow* craft = engine::FindFirst<CraftWindow>(true)) {
    if (const Receipt* receipt = craft->CraftingReceipt()) s.crafting = receipt->Name();
  }
  // Skipped as a whole without a player: the optionals in it stay empty, the lists stay empty and
  // `alive` stays false.
  if (PlayerManager* player = PlayerManager::Instance()) {
    s.position = player->transform().Position();
    s.needs = ReadNeeds(*player);
    s.health = ReadHealth(*player);
    s.alive = ReadAlive(*player);
    s.weight = ReadWeight(*player);
    s.inventory = ReadInventory(*player);
    s.hotbar = ReadHotbar(*player);
    s.held = ReadHeld(*player);
    s.hands = ReadHands(*player);
    s.lookingAt = ReadLookingAt(*player);
    if (const SleepHandler* sleep = player->Sleep()) s.asleep = sleep->IsSleeping();
    s.worn = ReadWorn(*player);
    if (const PlayerTemperature* warmth = player->Temperature()) {
      // A scene without an outside temperature counts as 0 degrees here. With -12 outside and a
      // warmth of 20 the result is 8; with no outside reading it is 20.
      s.bodyTemperature = s.outsideTemperature.value_or(0.0f) + warmth->Temperature();
    }
  }
  for (const Bonfire* bonfire : engine::FindAll<Bonfire>()) {
    const BonfireHealth* fuel = bonfire->Health();
    // A bonfire without a health part is still listed, with fuel 0, so the list has one entry for
    // each bonfire found.
    s.bonfires.push_back({bonfire->transform().Position(), fuel != nullptr ? fuel->CurrentHealth() : 0});
  }
  for (const Shelter* shelter : engine::FindAll<Shelter>()) {
    s.shelters.push_back({shelter->transform().Position(), shelter->Data().Condition});
  }
  s.miniGames = ReadMiniGames();
  for (AnimalController* animal : engine::FindAll<AnimalController>()) {
    // The reference points into the vector and is good only until the next emplace_back, so it
    // must not be kept beyond this pass of the loop.
    GameState::CreatureReading& c = s.creatures.emplace_back();
    const AnimalConfig* config = animal->Config();
    // The configured animal name is preferred because it is the same for a whole species; the
    // scene object's name stands in when no config is set.
    c.species = config != nullptr ? config->AnimalName : animal->sceneObject().Name();
    c.position = animal->transform().Position();
    ComplexHittableCollider* body = animal->Body();
    // A creature without a body is reported with 0 hit points; `c.alive` comes from IsDead and not
    // from this number, so the two are independent.
    c.health = body != nullptr ? body->SharedHealth().CurrentValue() : 0.0f;
    c.goal = engine::NameOf(animal->Goal());
    c.alive = !animal->IsDead();
  }
  for (const BloodPoint* drop : engine::FindAll<BloodPoint>(true)) {
    // A drop that has no stamp adds nothing, so this list can be shorter than the number of drops
    // in the scene.
    if (const engine::SceneObject* stamp = drop->Stamp()) {
      // The child's position is used when there is one, since it can be offset from the stamp's
      // root; otherwise the root's own position is taken.
      const engine::Transform* decal = stamp->transform().Find("Decal");
      s.bloodStamps.push_back((decal != nullptr ? *decal : stamp->transform()).Position());
    }
  }
  if (const AI::AISpawnSystem* spawner = AI::AISpawnSystem::Instance()) {
    for (const engine::Ref<AI::SpawnRule>& ref : spawner->SpawnRules()) {
      // The list holds references that may resolve to nothing; those entries are left out, so an
      // index in `spawns` need not match the index in the spawner's list.
      if (const AI::SpawnRule* rule = ref.Get()) {
        s.spawns.push_back({rule->Name(), spawner->AliveCount(rule->ID), rule->GetDeadAmount()});
      }
    }
  }
  if (const PlayerManager* player = PlayerManager::Instance()) {
    // LastHit is empty before the first hit, so it is tested before it is dereferenced below.
    if (const HealthController* health = player->Health(); health != nullptr && health->LastHit()) {
      const HitData& hit = *health->LastHit();
      GameState::HitReading& reading = s.lastHit.emplace();
      reading.damage = hit.Damage;
      reading.count = health->HitsTaken();
      // The reference no longer resolves once the attacker is gone. The name then stays empty,
      // which ToJson writes as null, while damage and count are still reported.
      if (const engine::SceneObject* attacker = hit.Attacker.Get()) {
        const AnimalController* animal = attacker->GetComponent<AnimalController>();
        const AnimalConfig* config = animal != nullptr ? animal->Config() : nullptr;
        reading.attacker = config != nullptr ? config->AnimalName : attacker->Name();
      }
    }
    if (const IMovementBarrier* barrier = player->GetComponent<IMovementBarrier>()) s.barrier = barrier->GetRadius();
  }
  if (const QuestSystem* quests = QuestSystem::Instance()) {
    const auto& data = quests->Data();
    s.quest = GameState::QuestReading{data.CurrentQuestNumber, data.CurrentQuestCounter, data.CurrentQuestTotalCounter};
  }
  if (const TaskSystem* tasks = TaskSystem::Instance()) {
    auto& list = s.tasks.emplace();
    const int current = tasks->TaskNumber();
    for (size_t i = 0; i < tasks->Tasks().size(); ++i) {
      const int n = static_cast<int>(i);
      const int target = tasks->Tasks()[i].Count;
      // Only the current task has a live counter. With task 2 current and its counter at 3, tasks
      // 0 and 1 show their full target, task 2 shows 3 and task 3 shows 0.
      const int count = n < current ? target : n == current ? tasks->Counter() : 0;
      list.push_back({n, count, target, n < current});
    }
  }
  s.containers = ReadContainers();
  s.building = ReadBuilding();
  s.compass = ReadCompass();
  s.sites = ReadSites();
  s.elevators = ReadElevators();
  if (SaveSystem* save = SaveSystem::Instance()) {
    const SaveSystem::TutorialData& record = save->Tutorial();
    s.tutorial.passed = record.IsBaseTutorialPassed;
    // Filled by position, so the order must match the fields of ContextLessonsReading: needs,
    // health, randomChest, passed. The last three are all bool, and swapping them would compile
    // without a complaint.
    s.tutorial.context = {record.NeedsTutorial, record.HealthTutorial, record.RandomContainerTutorial,
                          record.IsContextTutorialPassed};
  }
  for (const LessonWindow* lesson : engine::FindAll<LessonWindow>(true)) {
    // No break here: if several cards were open at once, the last one found would be the one
    // reported.
    if (lesson->IsOpen()) s.tutorial.lesson = GameState::LessonReading{lesson->HeaderKey(), lesson->IsReady()};
  }
  for (const TutorialUI* tutorial : engine::FindAll<TutorialUI>(true)) {
    // An inactive tutorial is passed over even if it still has a state, so `state` names a step
    // only while its tutorial runs.
    if (!tutorial->IsActive()) continue;
    if (const TutorialUI::TutorialStateSetting* step = tutorial->CurrentState()) {
      s.tutorial.state = engine::NameOf(step->State);
    }
  }
  s.aim = ReadAim();
  s.arrows = ReadArrows();
  if (const SceneTransition* screen = SceneTransition::Find()) {
    GameState::LoadingReading loading;
    loading.from = screen->FromSceneName();
    loading.to = screen->ToSceneName();
    loading.progress = screen->Progress();
    loading.continueShown = screen->IsContinueShown();
    // A negative index means no hint was chosen. The test also protects the array access below,
    // and the hint text then stays empty.
    if (screen->HintIndex() >= 0) {
      loading.hint = engine::NameOf(SceneTransition::HintKeys()[screen->HintIndex()]);
    }
    s.loading = loading;
  }
  s.shop = ReadShop();
  s.screen = ReadScreen();
  s.hud = ReadHud();
  s.pause = ReadPause();
  s.gameOver = ReadGameOver();
  s.services = ReadServices();
  return s;
}

// Rounds by printing with %g and parsing the text again. Both calls follow the same C locale, so
// the decimal sign matches. With 6 digits the float 0.1f, which is 0.100000001490116 as a double,
// becomes 0.1, and 1234567 becomes 1234570. Infinity and NaN come back unchanged.
double RoundSignificant(double value, int digits) {
  if (!std::isfinite(value)) return value;
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  const double rounded = std::strtod(text, nullptr);
  // Negative zero compares equal to 0.0 and is replaced by the positive one. A tiny value such as
  // -1e-9 is kept, because %g counts significant digits and not decimal places.
  return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

namespace {

// Both an absent and a non-finite value become null, as JSON has no way to write infinity or NaN.
nlohmann::ordered_json Float(std::optional<float> v) {
  if (!v || !std::isfinite(*v)) return nullptr;
  return RoundSignificant(*v);
}

nlohmann::ordered_json Slot(const SlotReading& slot) {
  // A brace list whose elements are all pairs starting with a string is built as a JSON object;
  // adding an element of another shape would turn the whole into an array.
  return {{"item", slot.item}, {"count", slot.count}, {"condition", RoundSignificant(slot.condition)}};
}

nlohmann::ordered_json Position(const engine::Vec3& p) {
  // Three plain numbers in braces make an array, so a position reads [x, y, z].
  return {RoundSignificant(p.x), RoundSignificant(p.y), RoundSignificant(p.z)};
}

// Takes a fraction and rounds to the nearest whole percent: 0.876 gives "88%". Nothing is clamped,
// so 1.5 gives "150%".
std::string Percent(std::optional<float> v) {
  if (!v || !std::isfinite(*v)) return "-";
  return std::to_string(static_cast<long>(std::lround(*v * 100.0f))) + "%";
}

}  // namespace

// ordered_json keeps keys in the order they are first assigned, so the order of these statements
// is the order in the file. It is described in the header and has to be kept in step with it.
nlohmann::ordered_json ToJson(const GameState& s) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["scene"] = s.scene;
  j["day"] = s.day;
  j["hour"] = s.hour;
  j["minute"] = s.minute;
  nlohmann::ordered_json needs = nlohmann::ordered_json::object();
  // Names and values are paired by index, so `normalised` must follow the order of kNeedNames.
  for (size_t i = 0; i < kNeedNames.size(); ++i) needs[kNeedNames[i]] = Float(s.needs.normalised[i]);
  j["needs"] = std::move(needs);
  j["health"] = Float(s.health);
  if (s.position) {
    j["position"] = Position(*s.position);
  } else {
    j["position"] = nullptr;
  }
  j["coins"] = s.coins;
  nlohmann::ordered_json inventory = nlohmann::ordered_json::array();
  for (const SlotReading& slot : s.inventory) inventory.push_back(Slot(slot));
  j["inventory"] = std::move(inventory);
  nlohmann::ordered_json hotbar = nlohmann::ordered_json::array();
  // An empty slot is written as null and not dropped, so the array index stays the slot's position
  // on the hotbar.
  for (const auto& slot : s.hotbar) hotbar.push_back(slot ? Slot(*slot) : nlohmann::ordered_json(nullptr));
  j["hotbar"] = std::move(hotbar);
  j["held"] = s.held ? nlohmann::ordered_json(*s.held) : nlohmann::ordered_json(nullptr);
  j["hands"] = s.hands ? nlohmann::ordered_json(*s.hands) : nlohmann::ordered_json(nullptr);
  if (s.lookingAt) {
    j["looking_at"] = {{"object", s.lookingAt->object},
                       {"kind", s.lookingAt->kind},
                       {"action", s.lookingAt->action}};
  } else {
    j["looking_at"] = nullptr;
  }
  nlohmann::ordered_json worn = nlohmann::ordered_json::object();
  for (size_t i = 0; i < kWornNames.size(); ++i) {
    worn[kWornNames[i]] = s.worn[i] ? Slot(*s.worn[i]) : nlohmann::ordered_json(nullptr);
  }
  j["worn"] = std::move(worn);
  j["alive"] = s.alive;
  // The condition tests whether the optional holds something, not the value in it: a stored false
  // or 0 is written as false or 0, and only an empty one becomes null.
  auto optional = [](const auto& v) { return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr); };
  j["ads"] = {{"shown_rewarded", optional(s.shownRewarded)},
              {"shown_interstitial", optional(s.shownInterstitial)}};
  j["internet"] = {{"connected", optional(s.internetConnected)},
                   {"blocking", optional(s.internetBlocking)}};
  j["outside_temperature"] = Float(s.outsideTemperature);
  j["asleep"] = s.asleep;
  j["light"] = Float(s.light);
  j["snow"] = s.snow ? nlohmann::ordered_json(*s.snow) : nlohmann::ordered_json(nullptr);
  j["weight_bonus"] = optional(s.weightBonusHours);
  j["sounds"] = s.sounds;
  nlohmann::ordered_json world = nlohmann::ordered_json::object();
  if (s.breakables) {
    world["breakables"] = {{"alive", s.breakables->alive}, {"broken", s.breakables->broken}};
  } else {
    world["breakables"] = nullptr;
  }
  if (s.collectables) {
    world["collectables"] = {{"available", s.collectables->available},
                             {"collected", s.collectables->collected}};
  } else {
    world["collectables"] = nullptr;
  }
  j["world"] = std::move(world);
  // Assigned before the loop to fix the key's place ahead of "minigames" and to give null when no
  // puzzle is being played. The loop replaces the value in place, and the last playing entry would
  // win.
  j["minigame"] = nullptr;
  nlohmann::ordered_json games = nlohmann::ordered_json::array();
  for (const MiniGameReading& g : s.miniGames) {
    if (g.playing) j["minigame"] = g.object;
    games.push_back({{"object", g.object}, {"kind", g.kind}, {"playing", g.playing}, {"solved", g.solved},
                     {"progress", g.progress}});
  }
  j["minigames"] = std::move(games);
  j["crafting"] = s.crafting ? nlohmann::ordered_json(*s.crafting) : nlohmann::ordered_json(nullptr);
  nlohmann::ordered_json creatures = nlohmann::ordered_json::array();
  for (const GameState::CreatureReading& c : s.creatures) {
    creatures.push_back({{"species", c.species},
                         {"position", Position(c.position)},
                         {"health", RoundSignificant(c.health)},
                         {"goal", c.goal},
                         {"alive", c.alive}});
  }
  j["creatures"] = std::move(creatures);
  nlohmann::ordered_json stamps = nlohmann::ordered_json::array();
  for (const engine::Vec3& at : s.bloodStamps) stamps.push_back(Position(at));
  j["blood_stamps"] = std::move(stamps);
  nlohmann::ordered_json spawns = nlohmann::ordered_json::array();
  for (const GameState::SpawnReading& r : s.spawns) {
    spawns.push_back({{"rule", r.rule}, {"alive", r.alive}, {"booked", r.booked}});
  }
  j["spawns"] = std::move(spawns);
  if (s.lastHit) {
    j["last_hit"] = {{"damage", RoundSignificant(s.lastHit->damage)},
                     {"attacker", s.lastHit->attacker.empty() ? nlohmann::ordered_json(nullptr)
                                                              : nlohmann::ordered_json(s.lastHit->attacker)},
                     {"count", s.lastHit->count}};
  } else {
    j["last_hit"] = nullptr;
  }
  j["barrier"] = Float(s.barrier);
  j["body_temperature"] = Float(s.bodyTemperature);
  // Bonfires and shelters share one struct with a plain `value`; the second argument supplies the
  // key it gets in the file.
  const auto placed = [](const std::vector<GameState::PlacedReading>& list, const char* value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const GameState::PlacedReading& r : list) {
      out.push_back({{"position", Position(r.position)}, {value, r.value}});
    }
    return out;
  };
  j["bonfires"] = placed(s.bonfires, "fuel");
  j["shelters"] = placed(s.shelters, "condition");
  if (s.quest) {
    j["quest"] = {{"number", s.quest->number}, {"progress", s.quest->progress}, {"total", s.quest->total}};
  } else {
    j["quest"] = nullptr;
  }
  // A task system with an empty list gives [], while a scene without the system gives null.
  if (s.tasks) {
    nlohmann::ordered_json tasks = nlohmann::ordered_json::array();
    for (const GameState::TaskReading& t : *s.tasks) {
      tasks.push_back({{"id", t.id}, {"count", t.count}, {"target", t.target}, {"done", t.done}});
    }
    j["tasks"] = std::move(tasks);
  } else {
    j["tasks"] = nullptr;
  }
  nlohmann::ordered_json containers = nlohmann::ordered_json::array();
  for (const ContainerReading& c : s.containers) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const SlotReading& slot : c.items) items.push_back(Slot(slot));
    // The position is indexed by number here, unlike the Vec3 that Position takes, so the three
    // coordinates are written out.
    containers.push_back({{"name", c.name},
                          {"position", {RoundSignificant(c.position[0]), RoundSignificant(c.position[1]),
                                        RoundSignificant(c.position[2])}},
                          {"items", std::move(items)}});
  }
  j["containers"] = std::move(containers);
  if (s.building) {
    const engine::Vec3& p = s.building->position;
    j["building"] = {{"type", s.building->type},
                     {"ready", s.building->ready},
                     {"position", {RoundSignificant(p.x), RoundSignificant(p.y), RoundSignificant(p.z)}},
                     {"angle", RoundSignificant(s.building->angle)}};
  } else {
    j["building"] = nullptr;
  }
  if (s.compass) {
    nlohmann::ordered_json markers = nlohmann::ordered_json::array();
    for (const CompassReading::MarkerReading& m : s.compass->markers) {
      markers.push_back({{"kind", m.kind}, {"target", m.target}, {"x", RoundSignificant(m.x)},
                         {"scale", RoundSignificant(m.scale)}, {"alpha", RoundSignificant(m.alpha)}});
    }
    j["compass"] = {{"heading", RoundSignificant(s.compass->heading)}, {"markers", std::move(markers)}};
  } else {
    j["compass"] = nullptr;
  }
  nlohmann::ordered_json sites = nlohmann::ordered_json::array();
  for (const SiteReading& site : s.sites) {
    sites.push_back({{"object", site.object}, {"counts", site.counts}, {"handed_in", site.handedIn},
                     {"required", site.required}, {"finished", site.finished}, {"panel_shown", site.panelShown}});
  }
  j["sites"] = std::move(sites);
  nlohmann::ordered_json elevators = nlohmann::ordered_json::array();
  for (const ElevatorReading& e : s.elevators) {
    // An empty `stop` means the elevator is at no named stop and is written as null, so readers
    // need not test for an empty string.
    elevators.push_back({{"object", e.object}, {"value", RoundSignificant(e.value)},
                         {"stop", e.stop.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(e.stop)},
                         {"moving", e.moving}, {"moving_up", e.movingUp}, {"danger_zone_armed", e.dangerZoneArmed}});
  }
  j["elevators"] = std::move(elevators);
  const GameState::ContextLessonsReading& context = s.tutorial.context;
  nlohmann::ordered_json contextNeeds = nlohmann::ordered_json::object();
  // Uses the same names and the same index order as the "needs" object above, so the two can be
  // compared key by key.
  for (size_t i = 0; i < context.needs.size(); ++i) contextNeeds[kNeedNames[i]] = context.needs[i];
  j["tutorial"] = {
      {"state", s.tutorial.state ? nlohmann::ordered_json(*s.tutorial.state) : nlohmann::ordered_json(nullptr)},
      {"passed", s.tutorial.passed},
      {"lesson", s.tutorial.lesson ? nlohmann::ordered_json{{"header", s.tutorial.lesson->header},
                                                            {"ready", s.tutorial.lesson->ready}}
                                   : nlohmann::ordered_json(nullptr)},
      {"context", {{"needs", std::move(contextNeeds)}, {"health", context.health},
                   {"random_chest", context.randomChest}, {"passed", context.passed}}}};
  if (s.aim) {
    // A default-built ordered_json is null, so a missing weapon or ammunition still gets its key.
    j["aim"] = {{"aiming", s.aim->aiming},
                {"weapon", s.aim->weapon ? nlohmann::ordered_json(*s.aim->weapon) : nlohmann::ordered_json()},
                {"ammunition", s.aim->ammunition ? nlohmann::ordered_json(*s.aim->ammunition) : nlohmann::ordered_json()},
                {"offer", s.aim->offer}};
  } else {
    j["aim"] = nullptr;
  }
  nlohmann::ordered_json arrows = nlohmann::ordered_json::array();
  for (const ArrowReading& arrow : s.arrows) {
    arrows.push_back({{"state", arrow.state}, {"position", Position(arrow.position)},
                      {"stuck_in", arrow.stuckIn ? nlohmann::ordered_json(*arrow.stuckIn) : nlohmann::ordered_json()}});
  }
  j["arrows"] = std::move(arrows);
  if (s.loading) {
    j["loading"] = {{"from", s.loading->from},
                    {"to", s.loading->to},
                    {"progress", RoundSignificant(s.loading->progress)},
                    {"continue_shown", s.loading->continueShown},
                    {"hint", s.loading->hint}};
  } else {
    j["loading"] = nullptr;
  }
  nlohmann::ordered_json screens = nlohmann::ordered_json::array();
  for (const GameState::LoadingScreenReading& screen : s.loadingScreens) {
    // Comes out as an empty array unless the caller has filled the list, since CaptureState leaves
    // it alone.
    screens.push_back({{"from", screen.from}, {"to", screen.to}, {"continued", screen.continued}});
  }
  j["loading_screens"] = std::move(screens);
  // Picks the ToJson overload for the reading's own type; the layout of these nested objects is
  // defined beside their structs.
  j["shop"] = s.shop ? ToJson(*s.shop) : nlohmann::ordered_json(nullptr);
  j["screen"] = s.screen ? nlohmann::ordered_json(*s.screen) : nlohmann::ordered_json(nullptr);
  j["hud"] = s.hud ? ToJson(*s.hud) : nlohmann::ordered_json(nullptr);
  j["pause"] = s.pause ? ToJson(*s.pause) : nlohmann::ordered_json(nullptr);
  j["game_over"] = s.gameOver ? ToJson(*s.gameOver) : nlohmann::ordered_json(nullptr);
  // Adds its keys to the top-level object itself, so it must stay last to keep them at the end of
  // the file.
  AddToJson(s.services, j);
  return j;
}

// The old content is dropped as soon as the file opens, so a failure later on does not bring it
// back. Strings in the state must be valid UTF-8, because dump throws on other bytes.
bool WriteStateFile(const GameState& state, const std::filesystem::path& file, std::string* error) {
  // Binary mode keeps '\n' as a single byte on Windows too, so the same state gives the same bytes
  // on each platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << ToJson(state).dump(2) << '\n';
  // Closing flushes the buffer, and a write error such as a full disk may only show up then. The
  // stream is therefore tested after this call; a failed open is caught by the same test.
  out.close();
  if (!out) {
    // `error` may be null when the caller only wants the result.
    if (error) *error = "cannot write the state file " + file.string();
    return false;
  }
  return true;
}

// Builds the line from left to right with fixed sections; a missing value gets a placeholder and
// not a gap, so the sections before the shown text are always present.
std::string ViewLine(const GameState& s, std::string_view shownText) {
  char clock[48];
  if (s.hasClock) {
    // Three ints of at most 11 characters plus the fixed text need 40 bytes with the terminator,
    // so the buffer holds any values.
    std::snprintf(clock, sizeof clock, "Day %d %02d:%02d", s.day, s.hour, s.minute);
  } else {
    std::snprintf(clock, sizeof clock, "Day - --:--");
  }
  std::string line = clock;
  line += " |";
  for (size_t i = 0; i < kNeedNames.size(); ++i) {
    line += ' ';
    line += kNeedNames[i];
    line += ' ';
    line += Percent(s.needs.normalised[i]);
  }
  line += " | Health " + Percent(s.health);
  if (s.weight) {
    char weight[64];
    // Both numbers get one decimal: 4.5 of 30 prints as "Weight 4.5/30.0 kg".
    std::snprintf(weight, sizeof weight, " | Weight %.1f/%.1f kg", s.weight->current,
                  s.weight->maximum);
    line += weight;
  } else {
    line += " | Weight -";
  }
  line += " | Coins " + std::to_string(s.coins);
  line += " | Held " + (s.held ? *s.held : std::string("nothing"));
  // The text goes in as it is, without escaping, so quotes or line breaks inside it appear
  // unchanged in the line.
  if (!shownText.empty()) {
    line += " | \"";
    line += shownText;
    line += '"';
  }
  return line;
}

}  // namespace app
