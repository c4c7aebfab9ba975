/*
 * Ties the engine's component and asset classes to the type names that data files use for them.
 * RegisterEngineTypes fills the registry it is given and keeps nothing itself. The library and the
 * data check later look types up in such a registry, so it has to be filled before a DataLibrary
 * is made from it: asset files are read in the library's constructor.
 */
#include "engine/data/EngineTypes.h"

#include "engine/animation/AnimationClipAsset.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/HeightFieldAsset.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SplineFollower.h"
#include "engine/render/SplinePath.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureAsset.h"
#include "engine/services/StandInAdView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The strings are part of the data format. An asset entry's "type" is looked up by this exact
// text, and an unknown one fails its whole file, so renaming a string means changing the data
// files with it. Renaming a C++ class while keeping its string leaves the data valid. The data
// check skips a component that has no entry in the registry, as it does for the transform.
void RegisterEngineTypes(TypeRegistry& types) {
  // Transforms (and UI rects, the "ui" of an object entry) are part of every
  // object entry, not components of their own.

  // Physics
  types.Register<Rigidbody>("Rigidbody");
  types.Register<BoxCollider>("BoxCollider");
  types.Register<SphereCollider>("SphereCollider");
  types.Register<CapsuleCollider>("CapsuleCollider");
  types.Register<HeightFieldCollider>("HeightFieldCollider");
  types.Register<MeshCollider>("MeshCollider");

  // Navigation
  types.Register<NavMeshAgent>("NavMeshAgent");
  types.Register<NavMeshObstacle>("NavMeshObstacle");

  // UI
  types.Register<Canvas>("Canvas");
  // Has no include under its own name above; the declaration comes in through another header.
  types.Register<GraphicRaycaster>("GraphicRaycaster");
  types.Register<CanvasGroup>("CanvasGroup");
  types.Register<Image>("Image");
  types.Register<RawImage>("RawImage");
  types.Register<Text>("Text");
  types.Register<Button>("Button");
  types.Register<Toggle>("Toggle");
  types.Register<Slider>("Slider");
  types.Register<ScrollRect>("ScrollRect");
  types.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  types.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  types.Register<GridLayoutGroup>("GridLayoutGroup");
  types.Register<LayoutElement>("LayoutElement");
  types.Register<Mask>("Mask");
  types.Register<SoftMask>("SoftMask");
  types.Register<EventTrigger>("EventTrigger");

  // Rendering
  types.Register<Camera>("Camera");
  types.Register<CameraNoise>("CameraNoise");
  types.Register<Light>("Light");
  types.Register<MeshFilter>("MeshFilter");
  types.Register<MeshRenderer>("MeshRenderer");
  types.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  types.Register<SpriteRenderer>("SpriteRenderer");
  types.Register<ParticleSystem>("ParticleSystem");
  types.Register<SplinePath>("SplinePath");
  types.Register<SplineFollower>("SplineFollower");
  types.Register<Terrain>("Terrain");
  // Separate from the UI "Text" above; data files must name the one they mean.
  types.Register<TextMesh>("TextMesh");
  types.Register<SceneLighting>("SceneLighting");
  // From here to the end of the group the name drops the class's "Asset" ending: data says
  // "Texture", not "TextureAsset". Asset::TypeName() gives this short form as well, so a save key
  // rule for an asset type must use it too.
  types.Register<TextureAsset>("Texture");
  types.Register<SpriteAsset>("Sprite");
  types.Register<MaterialAsset>("Material");
  // "Mesh" is the asset, while "MeshFilter" and "MeshRenderer" are registered as types of their
  // own.
  types.Register<MeshAsset>("Mesh");
  types.Register<HeightFieldAsset>("HeightField");

  // Audio
  types.Register<AudioSource>("AudioSource");
  types.Register<AudioListener>("AudioListener");
  // Drops the "Asset" ending like the rendering assets.
  types.Register<AudioClipAsset>("AudioClip");

  // Animation
  types.Register<Animator>("Animator");
  types.Register<AnimationClipAsset>("AnimationClip");
  // Named apart from "Animator": the two strings are distinct types, and an asset entry is
  // accepted only if its type is registered as an asset.
  types.Register<AnimatorControllerAsset>("AnimatorController");

  // Services: the desktop stand-in ad's panel
  types.Register<StandInAdView>("StandInAdView");
}

}  // namespace engine
