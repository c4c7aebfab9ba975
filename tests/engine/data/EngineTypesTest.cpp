// The engine's own components and assets as data files name them: a scene
// of widgets, an animator and a sound built from data and played through
// injected input, the authored fields written and read back, cloned, and
// the problems bad values give.

#include <gtest/gtest.h>

#include "engine/animation/AnimationClipAsset.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ObjectWriter.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/render/HeightFieldAsset.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/modules/PlatformModules.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SplinePath.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextureAsset.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/data/TestData.h"

namespace {

using engine::Vec2;

// The game side of the scene: a window, and the player's hands.
class Window : public engine::Component {
 public:
  // These names are what the "method" of a call entry in the JSON refers to. ShowPage takes a
  // number, so its call carries an "argument"; the other three take none.
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("ShowPage", &Window::ShowPage);
    calls.Add("DragStarted", &Window::DragStarted);
    calls.Add("Dropped", &Window::Dropped);
    calls.Add("DragEnded", &Window::DragEnded);
  }
  void ShowPage(int page) { log.push_back("ShowPage " + std::to_string(page)); }
  void DragStarted() { log.push_back("DragStarted"); }
  void Dropped() { log.push_back("Dropped"); }
  void DragEnded() { log.push_back("DragEnded"); }
  // Calls are kept in the order they arrive and the scene test compares the whole list, so an
  // extra, lost or swapped call shows up.
  std::vector<std::string> log;
};

// Links the button to the sound. A click calls Attack, which sets the trigger that moves the
// animator to the Hit state; the event in that state's clip then calls HitSignal by name, and
// HitSignal plays the sound. Neither method checks for null, so the object needs both an Animator
// and an AudioSource, as the Player of CampScene has.
class Hands : public engine::Component {
 public:
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("Attack", &Hands::Attack);
    calls.Add("HitSignal", &Hands::HitSignal);
  }
  void Attack() { GetComponent<engine::Animator>()->SetTrigger("Hit"); }
  void HitSignal() {
    // Read while the event is being handled, because the animator has gone back to Idle by the
    // time the test ends.
    hitState = GetComponent<engine::Animator>()->CurrentStateName();
    GetComponent<engine::AudioSource>()->Play();
  }
  std::string hitState;
};

// A widget's controller with a method that takes a number.
class Meter : public engine::Component {
 public:
  // One method with a number and one without, so that the bad-call cases can leave out an argument
  // that is needed and give one that is not.
  static void DeclareCalls(engine::NamedCalls& calls) {
    calls.Add("Refill", &Meter::Refill);
    calls.Add("Reset", &Meter::Reset);
  }
  void Refill(float amount) { level += amount; }
  void Reset() { level = 0.0f; }
  // There is no Fields method, so the level is neither read from data nor carried into a clone: a
  // cloned Meter starts at 0 whatever the original holds.
  float level = 0.0f;
};

const char* kAssets = R"({"assets": [
  {"type": "AnimationClip", "name": "Hands Idle", "fields": {"length": 1, "loop": true}},
  {"type": "AnimationClip", "name": "Hands Hit", "fields": {
    "length": 0.5, "events": [{"time": 0.1, "function": "HitSignal"}]}},
  {"type": "AnimatorController", "name": "Hands", "fields": {
    "parameters": [{"name": "Hit", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle",
      "states": [{"name": "Idle", "clip": "Hands Idle"}, {"name": "Hit", "clip": "Hands Hit"}],
      "transitions": [
        {"to": "Hit", "conditions": [{"mode": "If", "parameter": "Hit"}]},
        {"from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}},
  {"type": "AudioClip", "name": "Axe Hit", "fields": {"length": 0.4}},
  {"type": "AudioClip", "name": "Howl", "fields": {"length": 2, "channels": 1}},
  {"type": "Sprite", "name": "Icon", "fields": {"image": "ui/icon.png", "rectSize": [64, 32]}},
  {"type": "Texture", "name": "Snow", "fields": {"image": "textures/snow.png", "width": 256}},
  {"type": "Material", "name": "Fur", "fields": {
    "shader": "Standard", "floats": {"_Glossiness": 0.25}, "colors": {"_Color": "#808080"},
    "vectors": {"_Wind": [1, 0, 0, 0]}, "textures": {"_MainTex": "Snow"},
    "keywords": ["_EMISSION"]}},
  {"type": "Mesh", "name": "Wolf", "fields": {"shape": "Empty", "blendShapes": ["Snarl", "Blink"]}},
  {"type": "Mesh", "name": "Log", "fields": {"shape": "Cylinder", "radius": 0.2, "height": 1.5}},
  {"type": "HeightField", "name": "Valley", "fields": {
    "columns": 3, "rows": 2, "width": 20, "depth": 10, "heights": [0, 1, 2, 3, 4, 5]}},
  {"type": "Mesh", "name": "Valley Ground", "fields": {"shape": "Terrain", "heightField": "Valley"}}
]})";

// Anchors and pivot are all at 0, so the position is that of the rectangle's own corner and the
// size does not stretch with the parent. UiRect(20, 20, 120, 40) therefore covers x 20 to 140 and
// y 20 to 60.
std::string UiRect(int x, int y, int w, int h) {
  return R"({"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
         std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) +
         ", " + std::to_string(h) + "]}";
}

// A camp with the player's hands and a canvas: an attack button wired to
// the hands and the window, and a slot whose drags the trash takes.
std::string CampScene() {
  // The ids player, window and buttonImage are what the call targets and targetGraphic refer to,
  // and they may name an object or a single component. The three widgets share a row without
  // overlapping (x 20 to 140, 300 to 380 and 600 to 680), so a tap or drop at the centre of one
  // cannot hit another. Slot listens for the beginning and end of a drag, Trash for the drop
  // alone.
  return R"({"objects": [
  {"id": "player", "name": "Player", "components": [
    {"type": "Animator", "fields": {"controller": "Hands"}},
    {"type": "AudioSource", "fields": {"clip": "Axe Hit", "playOnAwake": false, "volume": 0.8}},
    {"type": "Hands"}]},
  {"name": "Canvas", "ui": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
   "children": [
    {"id": "window", "name": "Window", "ui": {}, "components": [{"type": "Window"}]},
    {"name": "Attack Button", "ui": )" +
         UiRect(20, 20, 120, 40) + R"(, "components": [
      {"type": "Image", "id": "buttonImage", "fields": {"sprite": "Icon"}},
      {"type": "Button", "fields": {"targetGraphic": "buttonImage", "onClick": [
        {"target": "player", "method": "Attack"},
        {"target": "window", "method": "ShowPage", "argument": 2}]}}]},
    {"name": "Slot", "ui": )" +
         UiRect(300, 20, 80, 80) + R"(, "components": [
      {"type": "Image"},
      {"type": "EventTrigger", "fields": {"triggers": [
        {"event": "BeginDrag", "calls": [{"target": "window", "method": "DragStarted"}]},
        {"event": "EndDrag", "calls": [{"target": "window", "method": "DragEnded"}]}]}}]},
    {"name": "Trash", "ui": )" +
         UiRect(600, 20, 80, 80) + R"(, "components": [
      {"type": "Image", "fields": {"color": "#FF000080"}},
      {"type": "EventTrigger", "fields": {"triggers": [
        {"event": "Drop", "calls": [{"target": "window", "method": "Dropped"}]}]}}]}]}
]})";
}

// Widgets, renderers, a sound and an animator with most authored fields
// set, some out of range.
const char* kWidgets = R"({"name": "Widgets", "ui": {}, "components": [
  {"type": "Canvas", "fields": {"sortOrder": 3, "scaleMode": "ScaleWithScreenSize",
                                "referenceResolution": [1280, 720], "matchWidthOrHeight": 2}}],
 "children": [
  {"id": "bar", "name": "Bar", "ui": {}, "components": [
    {"type": "Image", "fields": {"sprite": "Icon", "type": "Filled", "fillMethod": "Horizontal",
                                 "fillAmount": 1.5, "color": "#00FF00"}},
    {"type": "Button", "fields": {"onClick": [{"target": "bar", "method": "Refill",
                                               "argument": 0.5}]}},
    {"type": "Meter"}]},
  {"name": "Photo", "ui": {}, "components": [
    {"type": "RawImage", "fields": {"texture": "Snow",
                                    "uvRect": {"x": 0.5, "y": 0, "width": 0.5, "height": 1}}}]},
  {"name": "Path", "components": [
    {"type": "SplinePath", "id": "path", "fields": {"points": [[0, 0, 0], [0, 0, 10]]}},
    {"type": "SplineFollower", "fields": {"path": "path", "speed": 2}}]},
  {"name": "Body", "components": [
    {"type": "SkinnedMeshRenderer", "fields": {"materials": ["Fur"], "mesh": "Wolf",
                                               "blendShapeWeights": [50]}}]},
  {"name": "Ground", "components": [{"type": "Terrain", "fields": {"heightField": "Valley"}}]},
  {"name": "Voice", "components": [
    {"type": "AudioSource", "fields": {"clip": "Howl", "volume": 3, "rolloff": "Linear"}},
    {"type": "Animator", "fields": {"controller": "Hands", "updateMode": "UnscaledTime"}}]}
 ]})";

// Adds the engine's own types and three game-side components to the shared data fixture. The
// constructor only prepares modules, types and files; each test calls Install itself before it
// uses data or builds objects.
class EngineTypesTest : public testdata::DataTest {
 protected:
  EngineTypesTest() {
    engine::InstallPlatformModules(e);
    // A fixed size keeps the widgets of CampScene on the screen, the rightmost of which ends at x
    // = 680.
    engine::Screen::SetSize(800, 600);
    engine::RegisterEngineTypes(types);
    types.Register<Window>("Window");
    types.Register<Hands>("Hands");
    types.Register<Meter>("Meter");
    // All the files are in place before a test calls Install. The asset file has to load without
    // problems, since both scene and template refer to its assets by name.
    folder.Write("assets/engine.json", kAssets)
        .Write("scenes.json", R"({"scenes": ["Camp"]})")
        .Write("scenes/Camp.json", CampScene())
        .Write("templates/Widgets.json", kWidgets);
  }

  // Gives the shared value that components hold for an asset, so a test can compare pointers and
  // prove that a component uses the asset itself. An unknown name fails the test but returns null,
  // so the lines after it still run.
  template <class A>
  auto Shared(const std::string& name) {
    A* asset = data->FindAsset<A>(name);
    EXPECT_NE(asset, nullptr) << name;
    return asset ? asset->Shared() : nullptr;
  }
};

TEST_F(EngineTypesTest, ASceneFromDataTakesTapsAndDragsAndPlaysClipEventsAndSounds) {
  Install();
  ASSERT_TRUE(data->Problems().empty()) << data->Problems().front();
  ASSERT_TRUE(engine::SceneLoader::Current().LoadScene("Camp"));
  run.Step(0.02f);
  engine::SceneObject* button = e.FindObject("Canvas/Attack Button");
  engine::SceneObject* slot = e.FindObject("Canvas/Slot");
  engine::SceneObject* trash = e.FindObject("Canvas/Trash");
  auto* window = e.FindFirst<Window>();
  auto* hands = e.FindFirst<Hands>();
  auto* animator = e.FindFirst<engine::Animator>();
  ASSERT_TRUE(button && slot && trash && window && hands && animator);
  EXPECT_EQ(button->GetComponent<engine::Image>()->GetSprite(),
            Shared<engine::SpriteAsset>("Icon"));
  EXPECT_TRUE(animator->IsInState("Idle"));
  // The headless backend makes no sound and records each play instead, which is what the
  // expectations on clip, object and volume read.
  engine::HeadlessAudioBackend& played = *e.GetModule<engine::AudioModule>()->Recorder();
  EXPECT_TRUE(played.Played().empty());  // the source does not play on awake

  // A tap on the trash is no click on the button.
  engine::InputInjector in(e);
  // Trash has an EventTrigger for Drop only and no click call, so the window's log has to stay
  // empty.
  in.Tap(*trash);
  run.StepFrames(3, 0.02f);
  EXPECT_TRUE(window->log.empty());

  // The button's calls: the hands attack (the trigger starts the hit), the
  // window shows its page; the hit clip's event plays the sound 0.1 s in.
  in.Tap(*button);
  // Two frames are enough for the tap to become a click and for the trigger to move the animator
  // into Hit, still well before the clip's event at 0.1 s.
  run.StepFrames(2, 0.02f);
  EXPECT_EQ(window->log, std::vector<std::string>{"ShowPage 2"});
  EXPECT_TRUE(animator->IsInState("Hit"));
  // Ten frames of 0.02 s allow 0.2 s, twice the time of the event, so a lost event ends the test
  // here instead of looping on.
  ASSERT_TRUE(run.StepUntil([&] { return !played.Played().empty(); }, 0.02f, 10));
  EXPECT_EQ(hands->hitState, "Hit");
  // The event fires in the first frame that reaches 0.1 s, so the state time may be off by up to
  // one frame of 0.02 s, with a little left for rounding.
  EXPECT_NEAR(animator->StateTime(), 0.1f, 0.021f);
  const engine::PlayRecord& sound = played.Played().front();
  EXPECT_EQ(sound.clip, "Axe Hit");
  EXPECT_EQ(sound.object, "Player");
  EXPECT_FLOAT_EQ(sound.volume, 0.8f);
  EXPECT_FALSE(sound.oneShot);
  // The hit state has already run for about 0.1 s. Another 0.5 s takes it past the clip's full
  // length, so the exit transition must have been taken.
  run.StepSeconds(0.5, 0.02f);
  EXPECT_TRUE(animator->IsInState("Idle"));  // back when the hit clip has played
  // Still one play: the event must not fire again while the rest of the clip runs out.
  EXPECT_EQ(played.CountOf("Axe Hit"), 1);

  // Dragging the slot onto the trash: the slot's begin and end, the trash's
  // drop in between.
  Vec2 from, to;
  // The positions come from the laid-out widgets, so the drag follows along if the rectangles in
  // CampScene are changed.
  ASSERT_TRUE(engine::InputInjector::CenterOf(*slot, from));
  ASSERT_TRUE(engine::InputInjector::CenterOf(*trash, to));
  in.Drag(0, from, to, 4);
  run.StepFrames(7, 0.02f);
  // The drop on the trash has to arrive before the slot hears that its drag ended. The first entry
  // is left over from the button, and no second ShowPage may appear, since the drag crosses no
  // click target.
  EXPECT_EQ(window->log,
            (std::vector<std::string>{"ShowPage 2", "DragStarted", "Dropped", "DragEnded"}));
}

TEST_F(EngineTypesTest, AuthoredFieldsAreKeptInRangeWrittenReadBackAndCloned) {
  Install();
  ASSERT_TRUE(data->Problems().empty()) << data->Problems().front();
  engine::SceneObject* widgets = engine::Instantiate(*data->FindTemplate("Widgets"));
  ASSERT_NE(widgets, nullptr);
  // Run once on the original and once on the clone, so both are held to the same values. It is not
  // free of side effects: it clicks the button, which adds 0.5 to the meter, and expects exactly
  // 0.5 afterwards. A second run on the same tree would therefore fail.
  auto check = [&](engine::SceneObject& root) {
    auto* canvas = root.GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->SortOrder(), 3);
    EXPECT_EQ(canvas->GetScaleMode(), engine::Canvas::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(canvas->MatchWidthOrHeight(), 1.0f);  // clipped as the setter does
    auto* image = root.FindChild("Bar")->GetComponent<engine::Image>();
    // Authored as 1.5 and limited to a full bar.
    EXPECT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(image->GetFillMethod(), engine::Image::FillMethod::Horizontal);
    EXPECT_EQ(image->GetSprite(), Shared<engine::SpriteAsset>("Icon"));
    EXPECT_EQ(image->GetSprite()->texture->file, "ui/icon.png");
    // Icon names an image of its own, so the sprite brings its own texture, whose width is taken
    // from the rectSize of 64 by 32.
    EXPECT_EQ(image->GetSprite()->texture->width, 64);
    auto* photo = root.FindChild("Photo")->GetComponent<engine::RawImage>();
    EXPECT_EQ(photo->GetTexture(), Shared<engine::TextureAsset>("Snow"));
    EXPECT_EQ(photo->UvRect(), (engine::Rect{0.5f, 0.0f, 0.5f, 1.0f}));
    // The path's distance table is built from the authored points.
    EXPECT_NEAR(root.FindChild("Path")->GetComponent<engine::SplinePath>()->Length(), 10.0f, 1e-3f);
    auto* body = root.FindChild("Body")->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(body->SharedMaterial(), Shared<engine::MaterialAsset>("Fur"));
    // Reading the shared material must not have given the renderer a private copy, or changes to
    // the asset would no longer reach it.
    EXPECT_FALSE(body->IsOwnMaterial(0));
    ASSERT_EQ(body->BlendShapeCount(), 2);
    EXPECT_EQ(body->GetBlendShapeWeight(0), 50.0f);
    // Only one weight is authored for two blend shapes. A short list is allowed and the rest stay
    // at 0, whereas a list that is too long is an error in the bad-value test.
    EXPECT_EQ(body->GetBlendShapeWeight(1), 0.0f);
    auto* ground = root.FindChild("Ground")->GetComponent<engine::Terrain>();
    const engine::Vec3 origin = ground->transform().Position();
    // The offset (20, 10) is the far corner of the field: column 2 of row 1, which is heights[1 *
    // 3 + 2] = 5. The object's own height is subtracted, so the result does not depend on where
    // the terrain stands.
    EXPECT_FLOAT_EQ(ground->SampleHeight(origin + engine::Vec3(20, 0, 10)) - origin.y, 5.0f);
    auto* voice = root.FindChild("Voice")->GetComponent<engine::AudioSource>();
    EXPECT_EQ(voice->Clip(), Shared<engine::AudioClipAsset>("Howl"));
    // Authored as 3 and limited to full volume.
    EXPECT_EQ(voice->Volume(), 1.0f);
    EXPECT_EQ(voice->GetRolloff(), engine::AudioSource::Rolloff::Linear);
    auto* animator = root.FindChild("Voice")->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->Controller(), Shared<engine::AnimatorControllerAsset>("Hands"));
    EXPECT_EQ(animator->GetUpdateMode(), engine::Animator::UpdateMode::UnscaledTime);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // The click calls this tree's meter.
    auto* meter = root.FindChild("Bar")->GetComponent<Meter>();
    // The call's target is the id "bar" inside the same tree, so it has to resolve to the Meter
    // next to this button, not to one in another copy of the template.
    EXPECT_TRUE(root.FindChild("Bar")->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(meter->level, 0.5f);
  };
  check(*widgets);

  // The assets hold what their fields say.
  const auto fur = Shared<engine::MaterialAsset>("Fur");
  EXPECT_EQ(fur->Name(), "Fur");
  EXPECT_EQ(fur->GetFloat("_Glossiness"), 0.25f);
  EXPECT_EQ(fur->MainTexture(), Shared<engine::TextureAsset>("Snow"));
  EXPECT_EQ(fur->GetVector("_Wind"), engine::Vec4(1, 0, 0, 0));
  EXPECT_TRUE(fur->IsKeywordEnabled("_EMISSION"));
  EXPECT_GT(Shared<engine::MeshAsset>("Log")->VertexCount(), 0);
  // One vertex for each height of the 3 by 2 grid of Valley.
  EXPECT_EQ(Shared<engine::MeshAsset>("Valley Ground")->VertexCount(), 6);
  EXPECT_EQ(Shared<engine::AnimationClipAsset>("Hands Hit")->name, "Hands Hit");

  // Written, read back and written again: the same data.
  engine::ObjectWriter writer(types);
  const nlohmann::json first = writer.Write(*widgets);
  ASSERT_TRUE(writer.Errors().empty()) << writer.Errors().front();
  // The first child is Bar and its second component is the Button. The call's argument must be
  // written as a number and not as text.
  EXPECT_EQ(first["children"][0]["components"][1]["fields"]["onClick"][0]["argument"], 0.5);
  // Takes the tree through the same building step as a data file, with no file behind it. Add only
  // queues the entry; the objects exist after Run.
  engine::ObjectBuilder builder(*data, "written.json");
  builder.Add(first, nullptr);
  builder.Run();
  ASSERT_FALSE(builder.Failed()) << builder.Errors().front();
  // The comparison is between written and written again, not with kWidgets: out-of-range values
  // such as the fill of 1.5 have already been limited in the first result, so the template's own
  // text would differ.
  EXPECT_EQ(writer.Write(*builder.Roots().front()), first);
  // Removes the tree that was read back before the clone is made from the original.
  builder.DestroyAll();

  // A clone shares the assets, and its click calls its own meter.
  engine::SceneObject* copy = engine::Instantiate(*widgets);
  ASSERT_NE(copy, nullptr);
  // Passes only if the clone's meter starts at 0, although the original's stood at 0.5 when it was
  // cloned.
  check(*copy);
  // Had the clone's button kept the original's target, the second click would have brought this
  // meter to 1.0.
  EXPECT_EQ(widgets->FindChild("Bar")->GetComponent<Meter>()->level, 0.5f);

  // A clip made by code is no asset: it cannot be written.
  widgets->FindChild("Voice")->GetComponent<engine::AudioSource>()->SetClip(
      std::make_shared<engine::AudioClip>());
  // The JSON is ignored here; the single expected error is about the clip that no asset name
  // stands for.
  writer.Write(*widgets);
  ASSERT_EQ(writer.Errors().size(), 1u);
  EXPECT_NE(writer.Errors()[0].find("field 'clip': its AudioClip was made at run time"),
            std::string::npos)
      << writer.Errors()[0];
}

TEST_F(EngineTypesTest, BadCallsAndAssetsNameWhereTheyAre) {
  Install();
  // The beginning shared by the component errors: the file, the object and the component's type.
  const std::string at = "test.json: object 'Thing', component ";
  // Serves both lists below. In the first, components holds the entries put on the object 'Thing';
  // in the second it holds the text of a whole asset file.
  struct Case {
    std::string components;
    std::string message;
  };
  // Each case has one fault and must give one error. The calls cover an undeclared method, an
  // object without a matching component, an object with two of them, and arguments that are
  // absent, of the wrong type, not wanted or under an unknown key. The others give a field an
  // asset of the wrong type, an unknown asset, too many weights or an unknown choice.
  const Case cases[] = {
      {R"({"type": "Button", "fields": {"onClick": [{"target": "gauge", "method": "Fill"}]}})",
       at + "Button, field 'onClick[0]': 'gauge' (Meter) does not declare the method 'Fill'"},
      {R"({"type": "Button", "fields": {"onClick": [{"target": "plain", "method": "Reset"}]}})",
       at + "Button, field 'onClick[0]': the object 'plain' has no component that declares the "
            "method 'Reset'"},
      {R"({"type": "Button", "fields": {"onClick": [{"target": "twice", "method": "Reset"}]}})",
       at + "Button, field 'onClick[0]': several components of the object 'twice' declare the "
            "method 'Reset'"},
      {R"({"type": "Button", "fields": {"onClick": [{"target": "meter", "method": "Refill"}]}})",
       at + "Button, field 'onClick[0]': the method 'Refill' takes a number: give it an "
            "\"argument\""},
      {R"({"type": "Button", "fields": {"onClick": [
          {"target": "meter", "method": "Refill", "argument": "lots"}]}})",
       at + "Button, field 'onClick[0].argument': expected a number, got the text \"lots\""},
      {R"({"type": "Button", "fields": {"onClick": [
          {"target": "meter", "method": "Reset", "argument": 1}]}})",
       at + "Button, field 'onClick[0].argument': the method 'Reset' takes no argument"},
      {R"({"type": "EventTrigger", "fields": {"triggers": [{"event": "Drop", "calls": [
          {"target": "meter", "method": "Reset", "args": 1}]}]}})",
       at + "EventTrigger, field 'triggers[0].calls[0]': unknown key 'args' in a call"},
      {R"({"type": "Image", "fields": {"sprite": "Snow"}})",
       at + "Image, field 'sprite': the asset 'Snow' is of type Texture, not Sprite"},
      {R"({"type": "AudioSource", "fields": {"clip": "Nothing"}})",
       at + "AudioSource, field 'clip': there is no asset named 'Nothing'"},
      {R"({"type": "SkinnedMeshRenderer", "fields": {"mesh": "Wolf",
                                                     "blendShapeWeights": [1, 2, 3]}})",
       at + "SkinnedMeshRenderer, field 'blendShapeWeights': the mesh has 2 blend shapes, but 3"},
      {R"({"type": "Canvas", "fields": {"renderMode": "Screen"}})",
       at + "Canvas, field 'renderMode': 'Screen' is not one of ScreenSpaceOverlay, "
            "ScreenSpaceCamera, WorldSpace"},
  };
  for (const Case& c : cases) {
    // The children are the possible targets. 'gauge' names the Meter component itself, 'meter' the
    // object that holds it, 'plain' an object with no component, and 'twice' one with two Meters,
    // where the method name alone cannot decide which is meant.
    const std::vector<std::string> errors =
        Build(R"({"name": "Thing", "components": [)" + c.components + R"(], "children": [
          {"id": "meter", "name": "Meter", "components": [{"type": "Meter", "id": "gauge"}]},
          {"id": "plain", "name": "Plain"},
          {"id": "twice", "name": "Twice", "components": [{"type": "Meter"}, {"type": "Meter"}]}]})");
    ASSERT_EQ(errors.size(), 1u) << c.components;
    // Only the beginning is compared, so an expected text may stop early, as the one about the
    // three blend shape weights does.
    EXPECT_EQ(errors[0].substr(0, c.message.size()), c.message) << errors[0];
  }

  // Asset files: each fault keeps its file from loading.
  const Case assets[] = {
      {R"({"type": "AnimatorController", "fields": {"layers": [
          {"name": "Base", "defaultState": "Run", "states": [{"name": "Idle"}]}]}})",
       "assets/case.json: asset 'case': default state 'Run' does not exist"},
      {R"({"type": "AnimatorController", "fields": {"layers": [
          {"name": "Base", "states": [{"name": "Idle", "clip": "Howl"}]}]}})",
       "assets/case.json: asset 'case', field 'layers[0].states[0].clip': the asset 'Howl' is of "
       "type AudioClip, not AnimationClip"},
      {R"({"type": "AnimationClip", "fields": {"length": 0.5, "events": [
          {"time": 0.1, "function": "Step"}, {"time": 0.7, "function": "Step"}]}})",
       "assets/case.json: asset 'case', field 'events[1]': the event at 0.700 s lies outside the "
       "clip (0 to 0.500 s)"},
      {R"({"type": "AudioClip"})",
       "assets/case.json: asset 'case', field 'length': a clip's length is above 0 seconds"},
      {R"({"type": "Sprite", "fields": {"rectSize": [8, 8]}})",
       "assets/case.json: asset 'case': a sprite needs an \"image\" file or a \"texture\""},
      {R"({"type": "Sprite", "fields": {"image": "a.png", "texture": "Snow"}})",
       "assets/case.json: asset 'case': a sprite takes an \"image\" of its own or a region of a "
       "\"texture\", not both"},
      {R"({"type": "HeightField", "fields": {"columns": 3, "rows": 2}})",
       "assets/case.json: asset 'case', field 'heights': expected 6 heights (3 columns x 2 rows), "
       "got 4"},
      {R"({"type": "Mesh", "fields": {"shape": "Sphere", "radius": 0}})",
       "assets/case.json: asset 'case', field 'radius': must be above 0"},
      {R"({"type": "Material", "fields": {"keywords": ["_A", "_A"]}})",
       "assets/case.json: asset 'case', field 'keywords[1]': \"_A\" is listed twice"},
  };
  engine::Log::SetEnabled(false);
  for (const Case& c : assets) {
    // The same path is overwritten for each case, so a library sees one faulty file at a time next
    // to the good ones. The library has to be a new one, because the folder is read when it is
    // constructed.
    folder.Write("assets/case.json", c.components);
    engine::DataLibrary library(types, folder.Root());
    ASSERT_EQ(library.Problems().size(), 1u) << c.components;
    EXPECT_EQ(library.Problems()[0].substr(0, c.message.size()), c.message)
        << library.Problems()[0];
    // The asset has no name in its entry and would have been called 'case' after its file, which
    // is the name the messages use too.
    EXPECT_EQ(library.FindAsset("case"), nullptr);
    EXPECT_NE(library.FindAsset("Howl"), nullptr);  // the other files load
  }
  engine::Log::SetEnabled(true);
}

}  // namespace

namespace {

// A ball and a capsule body from data, dropped onto a box floor.
const char* kPhysicsScene = R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [20, 1, 20], "center": [0, 0, 0], "friction": 0.2}}]},
  {"name": "Body", "position": [0, 3, 0], "components": [
    {"type": "Rigidbody", "fields": {"mass": 10, "drag": 0.5, "angularDrag": 0.1,
      "useGravity": true, "isKinematic": false, "constraints": "FreezeRotation",
      "maxAngularVelocity": 5}},
    {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "direction": 1,
      "center": [0, 0, 0], "friction": 0, "bounciness": 0}}]},
  {"name": "Ball", "position": [3, 2, 0], "components": [
    {"type": "Rigidbody", "fields": {"mass": 1}},
    {"type": "SphereCollider", "fields": {"radius": 0.25, "center": [0, 0.1, 0]}}]},
  {"name": "Zone", "position": [-3, 0.5, 0], "components": [
    {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}}]}
]})";

// Has a PhysicsWorld as its only added module, so the bodies and colliders are tested without the
// window, input or audio modules of the fixture above.
class EnginePhysicsTypesTest : public testdata::DataTest {
 protected:
  EnginePhysicsTypesTest() {
    e.AddModule<engine::PhysicsWorld>();
    engine::RegisterEngineTypes(types);
    folder.Write("scenes.json", R"({"scenes": ["Yard"]})").Write("scenes/Yard.json", kPhysicsScene);
  }
};

TEST_F(EnginePhysicsTypesTest, BodiesAndCollidersFromDataFallOntoTheFloor) {
  Install();
  ASSERT_TRUE(data->Problems().empty()) << data->Problems().front();
  ASSERT_TRUE(engine::SceneLoader::Current().LoadScene("Yard"));
  run.Step(0.02f);
  engine::SceneObject* body = e.FindObject("Body");
  ASSERT_NE(body, nullptr);
  auto* rigidbody = body->GetComponent<engine::Rigidbody>();
  auto* capsule = body->GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(rigidbody, nullptr);
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(rigidbody->Mass(), 10.0f);
  EXPECT_FLOAT_EQ(rigidbody->Drag(), 0.5f);
  EXPECT_EQ(rigidbody->Constraints(), engine::RigidbodyConstraints::FreezeRotation);
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.4f);
  EXPECT_FLOAT_EQ(capsule->Height(), 1.8f);
  // A friction of 0 written in the data must stay apart from one that is left out: the first is a
  // set value of 0, the second is empty, as the floor's bounciness shows.
  EXPECT_EQ(capsule->Friction(), std::optional<float>(0.0f));
  auto* floor = e.FindObject("Floor")->GetComponent<engine::BoxCollider>();
  EXPECT_EQ(floor->Size(), engine::Vec3(20, 1, 20));
  EXPECT_EQ(floor->Bounciness(), std::nullopt);  // the world's default
  auto* ball = e.FindObject("Ball")->GetComponent<engine::SphereCollider>();
  EXPECT_FLOAT_EQ(ball->Radius(), 0.25f);
  EXPECT_TRUE(e.FindObject("Zone")->GetComponent<engine::SphereCollider>()->IsTrigger());

  // 150 frames of 0.02 s are 3 s. The capsule has about 2.1 m to fall, which takes well under a
  // second, so the rest is time to settle.
  run.StepFrames(150, 0.02f);
  // The capsule rests on the floor upright, the ball beside it; both passed
  // through the trigger zone's space without stopping (it is off their way).
  EXPECT_NEAR(body->transform().Position().y, 0.9f, 0.05f);
  // The constraint FreezeRotation keeps the capsule from tipping over when it lands.
  EXPECT_NEAR(body->transform().EulerAngles().x, 0.0f, 0.01f);
  // The floor's top is at -0.5 + 0.5 = 0. The ball's collider sits 0.1 above its object, so at
  // rest the object is at 0.25 - 0.1 = 0.15. The capsule above has no such offset and rests at
  // half its height, 0.9.
  EXPECT_NEAR(e.FindObject("Ball")->transform().Position().y, 0.15f, 0.05f);
}

TEST_F(EnginePhysicsTypesTest, ATerrainsHeightFieldFromDataIsTheGroundABodyLandsOn) {
  // A 3 x 3 grid over 8 m x 8 m: a slope rising 2 m towards +x onto a flat
  // top from x = 4; the terrain placed at (-4, 1, -4).
  folder.Write("assets/Ground.json", R"({"type": "HeightField", "name": "Hill", "fields": {
      "columns": 3, "rows": 3, "width": 8, "depth": 8, "heights": [0, 2, 2, 0, 2, 2, 0, 2, 2]}})");
  // Replaces the fixture's scene list, and has to do so before Install reads the folder. Yard
  // stays listed because its file is still there.
  folder.Write("scenes.json", R"({"scenes": ["Yard", "Slope"]})")
      .Write("scenes/Slope.json", R"({"objects": [
    {"name": "Terrain", "position": [-4, 1, -4], "components": [
      {"type": "HeightFieldCollider", "fields": {"heightField": "Hill", "navigationArea": 0}}]},
    {"name": "Ball", "position": [2, 5, 0], "components": [
      {"type": "Rigidbody", "fields": {"mass": 1}},
      {"type": "SphereCollider", "fields": {"radius": 0.5}}]}]})");
  Install();
  ASSERT_TRUE(data->Problems().empty()) << data->Problems().front();
  ASSERT_TRUE(Build(R"({"name": "Terrain", "position": [-4, 1, -4], "components": [
      {"type": "HeightFieldCollider", "fields": {"heightField": "Hill", "navigationArea": 0}}]})").empty());
  // An explicit null is a valid value: a collider may be loaded with no height field.
  ASSERT_TRUE(Build(R"({"name": "Terrain", "components": [
      {"type": "HeightFieldCollider", "fields": {"heightField": null}}]})").empty());
  // A name that no asset has is an error, unlike null, and the message must point at the field.
  const std::vector<std::string> unknown = Build(R"({"name": "Terrain", "components": [
      {"type": "HeightFieldCollider", "fields": {"heightField": "Mountain"}}]})");
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_NE(unknown[0].find("'heightField'"), std::string::npos) << unknown[0];

  // A scene of it, with a ball above the flat top.
  ASSERT_TRUE(engine::SceneLoader::Current().LoadScene("Slope"));
  run.Step(0.02f);
  auto* terrain = e.FindObject("Terrain")->GetComponent<engine::HeightFieldCollider>();
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->Columns(), 3);
  EXPECT_EQ(terrain->Rows(), 3);
  EXPECT_FLOAT_EQ(terrain->Width(), 8.0f);
  EXPECT_FLOAT_EQ(terrain->Depth(), 8.0f);
  EXPECT_EQ(terrain->NavigationArea(), engine::Collider::kNavigationWalkable);
  // Positions are local to the terrain and its height of 1 is not added. The slope climbs from 0
  // to 2 over x 0 to 4, so x = 2 gives 1; x = 6 lies on the flat top and gives 2.
  EXPECT_FLOAT_EQ(terrain->HeightAt(2, 3), 1.0f);
  EXPECT_FLOAT_EQ(terrain->HeightAt(6, 3), 2.0f);
  // The asset's heights, not a copy.
  const auto* field = data->FindAsset<engine::HeightFieldAsset>("Hill");
  ASSERT_NE(field, nullptr);
  // Equal addresses prove that the collider reads the array of the asset, so a large field is held
  // in memory once.
  EXPECT_EQ(terrain->Heights().data(), field->Value().heights.data());

  // The ball comes to rest on the top (world height 1 + 2), its centre 0.5 m above it.
  run.StepFrames(150, 0.02f);
  // The ball starts at world x = 2, which is x = 6 on the terrain and thus above the flat part, so
  // it does not roll off: 1 + 2 + 0.5 = 3.5.
  EXPECT_NEAR(e.FindObject("Ball")->transform().Position().y, 3.5f, 0.05f);
}

TEST_F(EnginePhysicsTypesTest, AZeroMassIsRefused) {
  Install();
  const std::vector<std::string> errors =
      Build(R"({"name": "Thing", "components": [{"type": "Rigidbody", "fields": {"mass": 0}}]})");
  // The zero is refused while the object is built, before a body with no mass could reach the
  // simulation.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'mass': must not be zero"), std::string::npos) << errors[0];
}

// A yard whose ground is a mesh collider, a wolf that walks it and a rock
// that the navigation carves around, all authored in data.
const char* kNavigationScene = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "components": [
    {"type": "MeshCollider", "fields": {"mesh": "Yard Ground", "navigationArea": 0}}]},
  {"name": "Wolf", "position": [-5, 0, 0], "components": [
    {"type": "NavMeshAgent", "fields": {"speed": 3, "angularSpeed": 360, "acceleration": -20,
      "stoppingDistance": 0.5, "autoBraking": false, "areaMask": -1, "updateRotation": false,
      "baseOffset": 0.25}}]},
  {"name": "Rock", "components": [
    {"type": "NavMeshObstacle", "fields": {"center": [0, 1, 0], "radius": 1.5, "height": 2,
      "carvingMoveThreshold": 0.2}}]}
]})";

// Has a NavigationWorld as its only added module. The ground box is 1 m thick and its object is
// placed at y = -0.5 in the scene, so the surface the wolf walks on lies at y = 0.
class EngineNavigationTypesTest : public testdata::DataTest {
 protected:
  EngineNavigationTypesTest() {
    e.AddModule<engine::NavigationWorld>();
    engine::RegisterEngineTypes(types);
    // Hollow is a valid asset although it has no triangles. It loads without a problem, and only a
    // MeshCollider that refers to it is refused, which the second test relies on.
    folder.Write("assets/meshes.json", R"({"assets": [
          {"type": "Mesh", "name": "Yard Ground", "fields": {"shape": "Box", "size": [30, 1, 30]}},
          {"type": "Mesh", "name": "Hollow", "fields": {"shape": "Empty"}}]})")
        .Write("scenes.json", R"({"scenes": ["Yard"]})")
        .Write("scenes/Yard.json", kNavigationScene);
  }
};

TEST_F(EngineNavigationTypesTest, AuthoredAgentsAndObstaclesLoadCloneAndWalk) {
  Install();
  ASSERT_TRUE(data->Problems().empty()) << data->Problems().front();
  ASSERT_TRUE(engine::SceneLoader::Current().LoadScene("Yard"));
  run.Step(1.0f / 30);
  auto* ground = e.FindObject("Ground")->GetComponent<engine::MeshCollider>();
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(ground->Mesh(), nullptr);
  EXPECT_EQ(ground->Mesh()->indices.size(), 36u);  // the box's twelve triangles
  EXPECT_FALSE(ground->Convex());
  // Nothing in the test asks for the navigation mesh to be built: loading the scene and running
  // one frame has to make it from the ground, whose data sets navigationArea to 0.
  EXPECT_TRUE(e.GetModule<engine::NavigationWorld>()->HasNavMesh());

  engine::SceneObject* wolf = e.FindObject("Wolf");
  auto* agent = wolf->GetComponent<engine::NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_FLOAT_EQ(agent->Speed(), 3.0f);
  EXPECT_FLOAT_EQ(agent->AngularSpeed(), 360.0f);
  EXPECT_FLOAT_EQ(agent->Acceleration(), 20.0f);  // a size, as the setter takes it
  EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.5f);
  EXPECT_FALSE(agent->AutoBraking());
  EXPECT_FALSE(agent->UpdateRotation());
  EXPECT_FLOAT_EQ(agent->BaseOffset(), 0.25f);
  EXPECT_TRUE(agent->IsOnNavMesh());
  auto* rock = e.FindObject("Rock")->GetComponent<engine::NavMeshObstacle>();
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->Center(), engine::Vec3(0, 1, 0));
  EXPECT_FLOAT_EQ(rock->Radius(), 1.5f);
  EXPECT_FLOAT_EQ(rock->CarvingMoveThreshold(), 0.2f);

  // A live wolf clones with its agent, and both walk round the rock.
  engine::SceneObject* copy = engine::Instantiate(*wolf);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<engine::NavMeshAgent>();
  ASSERT_NE(copied, nullptr);
  // The clone must carry over the authored values, not fall back to the defaults of a new agent.
  EXPECT_FLOAT_EQ(copied->Speed(), 3.0f);
  EXPECT_FLOAT_EQ(copied->StoppingDistance(), 0.5f);
  EXPECT_FLOAT_EQ(copied->BaseOffset(), 0.25f);
  // The two goals lie 0.5 m apart, so the agents are not sent to the very same spot.
  ASSERT_TRUE(agent->SetDestination(engine::Vec3(5, 0, 0)));
  ASSERT_TRUE(copied->SetDestination(engine::Vec3(5, 0, 0.5f)));
  run.Step(1.0f / 30);
  EXPECT_EQ(agent->PathStatus(), engine::NavMeshPathStatus::PathComplete);
  // The straight line from (-5, 0, 0) to (5, 0, 0) is 10 m and passes through the middle of the
  // rock. The tightest way round a circle of radius 1.5 is about 10.45 m, so a length above 10.2
  // means that the path goes round.
  EXPECT_GT(agent->Path().Length(), 10.2f);  // round the rock, not through it
  // 150 frames at 30 a second are 5 s. At 3 m/s that is enough for 15 m, so both agents have
  // arrived with time to spare.
  run.StepFrames(150, 1.0f / 30);
  for (engine::NavMeshAgent* walker : {agent, copied}) {
    EXPECT_LT(walker->RemainingDistance(), 0.51f);
    // An agent stops at its stopping distance of 0.5 before the goal, so x is 5 - 0.5 = 4.5. Its
    // height is the ground at 0 plus the base offset of 0.25.
    EXPECT_NEAR(walker->transform().Position().x, 4.5f, 0.1f);
    EXPECT_NEAR(walker->transform().Position().y, 0.25f, 0.11f);
  }
}

// The mesh reference itself resolves here, so the error has to come from what the mesh contains.
// It must name both the field and the reason.
TEST_F(EngineNavigationTypesTest, AMeshColliderNeedsAMeshWithTriangles) {
  Install();
  const std::vector<std::string> errors = Build(R"({"name": "Ghost", "components": [
      {"type": "MeshCollider", "fields": {"mesh": "Hollow"}}]})");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'mesh'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no triangles"), std::string::npos) << errors[0];
  // The counterpart: a mesh that has triangles is accepted, also when the collider is marked as
  // convex.
  EXPECT_TRUE(Build(R"({"name": "Hull", "components": [
      {"type": "MeshCollider", "fields": {"mesh": "Yard Ground", "convex": true}}]})").empty());
}

}  // namespace
