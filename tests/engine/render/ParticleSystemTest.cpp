/*
 * Drives ParticleSystem components through a hand-stepped engine and checks when emission, live
 * particles and the playing state come to an end. Every test gets a fresh Engine with the platform
 * modules installed. Time moves only when a test steps the runner, so the expected counts follow
 * from rate, burst, lifetime and the summed frame times.
 */
#include <gtest/gtest.h>

#include "engine/modules/PlatformModules.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Runner.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
    auto* p = SceneObject::Create(name, parent)->AddComponent<ParticleSystem>();
    return p;
  }
  Engine engine;
  // Members initialize in declaration order, so the modules go in after engine exists and before
  // run is built; the comma expression turns the call into a bool.
  bool installed = (InstallPlatformModules(engine), true);
  ManualRunner run{engine};
};

TEST_F(ParticleSystemTest, StopEndsEmissionButLiveParticlesLiveOn) {
  ParticleSystem* snow = Make("snow");  // plays on awake: 10 a second, 5 s lifetime
  EXPECT_TRUE(snow->IsPlaying());
  run.StepFrames(10, 0.1f);
  EXPECT_EQ(snow->ParticleCount(), 10);
  snow->Stop();
  EXPECT_FALSE(snow->IsPlaying());
  EXPECT_TRUE(snow->HasLiveParticles());
  run.StepFrames(10, 0.1f);
  EXPECT_EQ(snow->ParticleCount(), 10);  // none new, none gone yet
  // Emission ended at 1.0 s, so with a 5 s lifetime the last particle is gone by about 6 s; these
  // steps reach 6.5 s.
  run.StepFrames(45, 0.1f);
  EXPECT_EQ(snow->ParticleCount(), 0);
  EXPECT_FALSE(snow->HasLiveParticles());
  snow->Play();
  run.Step(0.1f);
  snow->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(snow->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AOneOffBurstEndsByItselfAndChildrenFollowTheParent) {
  ParticleSystem* hit = Make("hit");
  hit->SetPlayOnAwake(false);
  // AddComponent has already started it, so clearing the flag alone would leave it playing.
  hit->Stop();
  ParticleSystem* sparks = Make("sparks", &hit->transform());
  sparks->Stop();
  hit->SetLooping(false);
  hit->SetDuration(0.5f);
  hit->SetRateOverTime(0);
  hit->SetBursts({{0.0f, 12}});
  hit->SetStartLifetime(1.0f);
  hit->Play();
  EXPECT_TRUE(sparks->IsPlaying());
  run.Step(0.1f);
  EXPECT_EQ(hit->ParticleCount(), 12);
  // At 0.6 s the 0.5 s duration is over but the 1 s particles live on; six more steps reach 1.2 s
  // and outlast them.
  run.StepFrames(5, 0.1f);
  EXPECT_FALSE(hit->IsEmitting());
  EXPECT_TRUE(hit->IsPlaying());  // its particles still live
  run.StepFrames(6, 0.1f);
  EXPECT_FALSE(hit->IsPlaying());
  hit->Pause();
  EXPECT_FALSE(hit->IsPaused());  // nothing to pause once stopped
}

}  // namespace
}  // namespace engine
